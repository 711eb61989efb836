// Box2D times every step, island and solver phase of a world for its step profile (`b2World::GetProfile`),
// reading the system clock several times per body island each step: a tenth of a headless simulation's
// time. The game never reads that profile, so Box2D's timer is defined here to read no clock at all; the
// library calls its timer through the dynamic linker, so these definitions replace its own in every
// program of the game. The physics itself does not depend on the timer.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
