/*
 * Turns lifecycle and trigger calls into lines such as "game1.Awake" in a journal owned by the
 * test, so the order of calls across several objects can be compared as one list. The hooks hand
 * their names to Note, which puts the label in front.
 */
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <string>
#include <vector>

namespace vellomir {

/// Writes "<label>.<Hook>" into a shared journal for every lifecycle call it receives.
class RecordingComponent : public Component {
public:
    RecordingComponent(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTriggerEnter(const TriggerContact& contact) override { Note("OnTriggerEnter:" + contact.tag); }
    void OnTriggerStay(const TriggerContact& contact) override { Note("OnTriggerStay:" + contact.tag); }

private:
    void Note(const std::string& hook) { journal_.push_back(label_ + "." + hook); }

    // Held by reference, so the journal must outlive the component, including the OnDisable and
    // OnDestroy calls made while a runtime ends.
    std::vector<std::string>& journal_;
    std::string label_;
};

} // namespace vellomir
