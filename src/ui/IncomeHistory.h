#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SingleInstance.h"
#include "ui/IncomeSamples.h"

#include <filesystem>

namespace vellomir {

class FileSystem;
class UpgradeEvents;

/// Keeps the gold-per-second samples of the statistics chart while the game plays. They live in a
/// keyed-store file of their own beside the saves (docs/save-files.md), so the game record keeps only
/// its own fields and a damaged chart file never touches the progress: it is read as an empty chart.
class IncomeHistory : public Component, public SingleInstance<IncomeHistory> {
public:
    static constexpr const char* fileName = "Vellomir.income";
    static constexpr const char* entryKey = "incomeHistory";

    const IncomeSamples& Samples() const { return samples_; }

    /// The samples a chart file holds; none when it is missing or damaged.
    static IncomeSamples Read(FileSystem& files, const std::filesystem::path& file);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Writes the samples (after a new one, and at every ascension). A failed write is logged; the
    /// samples stay and the next write tries again.
    void Keep();

    IncomeSamples samples_;
    Handle<UpgradeEvents> upgradeEvents_;
    SubscriptionToken ascendToken_ = 0;
};

} // namespace vellomir
