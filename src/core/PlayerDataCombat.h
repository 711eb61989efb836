/*
 * Holds the combat counters of the player's record as plain data, mostly in pairs of a lifetime
 * and an ascension value. The code that counts an event has to raise both halves, since neither is
 * worked out from the other here. PlayerData::PlayerDataAscend clears ascension values and leaves
 * the lifetime ones standing. PlayerData inherits the struct and reaches its fields for storage
 * through VisitFields.
 */
#pragma once

namespace vellomir {

/// Ability uses and the enemies destroyed, all time and in this ascension.
struct PlayerDataCombat {
    // After 5 uses, an ascension and 2 more uses, the lifetime count should read 7 and the
    // ascension count 2.
    int katanaSlashUsedLifetime = 0;
    int katanaSlashEnemiesDestroyedLifetime = 0;
    int katanaSlashUsedAscension = 0;
    int katanaSlashEnemiesDestroyedAscension = 0;
    int shurikenVortexUsedLifetime = 0;
    int shurikenVortexEnemiesDestroyedLifetime = 0;
    // Fireflies have their own counter beside the vortex's enemy count; nothing here adds one to
    // the other.
    int shurikenVortexFireflyDestroyedLifetime = 0;
    int shurikenVortexUsedAscension = 0;
    int shurikenVortexEnemiesDestroyedAscension = 0;
    int shurikenVortexFireflyDestroyedAscension = 0;
    int ropeHookUsedLifetime = 0;
    int ropeHookEnemiesDestroyedLifetime = 0;
    // Kept apart from shieldbearerDestroyedLifetime, which has no tie to the ability used.
    int ropeHookShieldbearerDestroyedLifetime = 0;
    int ropeHookUsedAscension = 0;
    int ropeHookEnemiesDestroyedAscension = 0;
    int ropeHookShieldbearerDestroyedAscension = 0;
    // The one timer that does not start at 0. PlayerDataAscend leaves it alone, so its value
    // carries over into the next ascension.
    float energyTimerNow = 30;
    float energyTimerTotalLifetime = 0;
    // A float, so PlayerDataAscend clears it on its own line and not in its loop over int
    // counters.
    float energyTimerTotalAscension = 0;
    int energyEnemiesDestroyedLifetime = 0;
    int energyEnemiesDestroyedAscension = 0;
    float energyEffectiveLongestStreakLifetime = 0;
    float energyEffectiveLongestStreakAscend = 0;
    int frenzyUsedLifetime = 0;
    int frenzyEnemiesDestroyedLifetime = 0;
    int frenzyUsedAscension = 0;
    int frenzyEnemiesDestroyedAscension = 0;
    int criticalTimesLifetime = 0;
    // The shorter ending "Ascend" is also part of the stored name, so it has to stay in step with
    // the string in VisitFields.
    int criticalTimesAscend = 0;
    // Stored in its own right and not summed from the counters by enemy type below, so code that
    // records a kill must update both.
    int enemiesDestroyedTotalLifetime = 0;
    int enemiesDestroyedTotalThisAscension = 0;
    int samuraiDestroyedLifetime = 0;
    int samuraiDestroyedAscension = 0;
    int hellhoundDestroyedLifetime = 0;
    int hellhoundDestroyedAscension = 0;
    int spearmanDestroyedLifetime = 0;
    int spearmanDestroyedAscension = 0;
    int shieldbearerDestroyedLifetime = 0;
    int shieldbearerDestroyedAscension = 0;
    int roninDestroyedLifetime = 0;
    int roninDestroyedAscension = 0;

    // Compares the floats exactly, so a record equals its stored and reread copy only if every
    // float comes back unchanged. A NaN in any of them makes a record unequal even to itself.
    friend bool operator==(const PlayerDataCombat&, const PlayerDataCombat&) = default;

    // A field added above must be listed here too; otherwise it is never stored and returns to its
    // default at the next load. PlayerData passes the same visitor through every group, so the
    // visitor may keep state from one field to the next.
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        // The string is the name in the stored record. Renaming it makes existing saves lose the
        // value, since the old name is no longer looked up.
        visit("katanaSlashUsedLifetime", self.katanaSlashUsedLifetime);
        visit("katanaSlashEnemiesDestroyedLifetime", self.katanaSlashEnemiesDestroyedLifetime);
        visit("katanaSlashUsedAscension", self.katanaSlashUsedAscension);
        visit("katanaSlashEnemiesDestroyedAscension", self.katanaSlashEnemiesDestroyedAscension);
        visit("shurikenVortexUsedLifetime", self.shurikenVortexUsedLifetime);
        visit("shurikenVortexEnemiesDestroyedLifetime", self.shurikenVortexEnemiesDestroyedLifetime);
        visit("shurikenVortexFireflyDestroyedLifetime", self.shurikenVortexFireflyDestroyedLifetime);
        visit("shurikenVortexUsedAscension", self.shurikenVortexUsedAscension);
        visit("shurikenVortexEnemiesDestroyedAscension", self.shurikenVortexEnemiesDestroyedAscension);
        visit("shurikenVortexFireflyDestroyedAscension", self.shurikenVortexFireflyDestroyedAscension);
        visit("ropeHookUsedLifetime", self.ropeHookUsedLifetime);
        visit("ropeHookEnemiesDestroyedLifetime", self.ropeHookEnemiesDestroyedLifetime);
        visit("ropeHookShieldbearerDestroyedLifetime", self.ropeHookShieldbearerDestroyedLifetime);
        visit("ropeHookUsedAscension", self.ropeHookUsedAscension);
        visit("ropeHookEnemiesDestroyedAscension", self.ropeHookEnemiesDestroyedAscension);
        visit("ropeHookShieldbearerDestroyedAscension", self.ropeHookShieldbearerDestroyedAscension);
        // A record stored without this field keeps the default of 30 when read, not 0.
        visit("energyTimerNow", self.energyTimerNow);
        visit("energyTimerTotalLifetime", self.energyTimerTotalLifetime);
        visit("energyTimerTotalAscension", self.energyTimerTotalAscension);
        visit("energyEnemiesDestroyedLifetime", self.energyEnemiesDestroyedLifetime);
        visit("energyEnemiesDestroyedAscension", self.energyEnemiesDestroyedAscension);
        visit("energyEffectiveLongestStreakLifetime", self.energyEffectiveLongestStreakLifetime);
        visit("energyEffectiveLongestStreakAscend", self.energyEffectiveLongestStreakAscend);
        visit("frenzyUsedLifetime", self.frenzyUsedLifetime);
        visit("frenzyEnemiesDestroyedLifetime", self.frenzyEnemiesDestroyedLifetime);
        visit("frenzyUsedAscension", self.frenzyUsedAscension);
        visit("frenzyEnemiesDestroyedAscension", self.frenzyEnemiesDestroyedAscension);
        visit("criticalTimesLifetime", self.criticalTimesLifetime);
        visit("criticalTimesAscend", self.criticalTimesAscend);
        visit("enemiesDestroyedTotalLifetime", self.enemiesDestroyedTotalLifetime);
        visit("enemiesDestroyedTotalThisAscension", self.enemiesDestroyedTotalThisAscension);
        visit("samuraiDestroyedLifetime", self.samuraiDestroyedLifetime);
        visit("samuraiDestroyedAscension", self.samuraiDestroyedAscension);
        visit("hellhoundDestroyedLifetime", self.hellhoundDestroyedLifetime);
        visit("hellhoundDestroyedAscension", self.hellhoundDestroyedAscension);
        visit("spearmanDestroyedLifetime", self.spearmanDestroyedLifetime);
        visit("spearmanDestroyedAscension", self.spearmanDestroyedAscension);
        visit("shieldbearerDestroyedLifetime", self.shieldbearerDestroyedLifetime);
        visit("shieldbearerDestroyedAscension", self.shieldbearerDestroyedAscension);
        visit("roninDestroyedLifetime", self.roninDestroyedLifetime);
        visit("roninDestroyedAscension", self.roninDestroyedAscension);
    }
};

} // namespace vellomir
