/*
 * Turns presses and lock changes of a menu button into looks and click sounds, with every look
 * passing through SendLook.
 */
#include "ui/ButtonCustom.h"

#include "core/TagReferences.h"
#include "ui/HUDHooks.h"

namespace vellomir {

void ButtonCustom::ButtonState(bool pressed) {
    if (locked) {
        return;
    }
    SendLook(pressed ? TagReferences::animationDown : TagReferences::animationUp);
    PressSound(pressed);
}

void ButtonCustom::PressSound(bool pressed) {
    HUDHooks::PlaySound(pressed ? "buttonDown" : "buttonUp");
}

void ButtonCustom::ButtonLockInteraction(bool interactableImport) {
    // locked is the opposite of interactable, so equal values here mean a real change: unlocked
    // (false) and asked to lock (false) goes on.
    if (locked != interactableImport) {
        return;
    }
    locked = !interactableImport;
    interactable = interactableImport;
    SendLook(locked ? TagReferences::animationLock : TagReferences::animationUp);
}

void ButtonCustom::SendLook(std::string_view name) {
    if (dontUseAnimation) {
        return;
    }
    look = name;
    ++looksSent;
}

} // namespace vellomir
