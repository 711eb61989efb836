/*
 * Fills the statistics page from `StatisticsDisplay` and scales the samples of `IncomeHistory` to
 * a chart on a logarithmic axis. The costly reading happens only while the page is open. Opening,
 * closing and choosing a range first set the view's own state and then call `Refresh`, which works
 * from it.
 */
#include "hud/StatisticsView.h"

#include "core/NumberFormatting.h"
#include "ui/IncomeHistory.h"
#include "ui/StatisticsDisplay.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vellomir {

namespace {

std::vector<double> RangeOf(const IncomeSamples& samples, int range) {
    switch (range) {
    case 1: {
        std::vector<double> days;
        for (const IncomeSamples::Day& day : samples.days) {
            days.push_back(day.best);
        }
        return days;
    }
    case 2: {
        // The ascension running now is the chart's last point.
        std::vector<double> ascensions = samples.ascensions;
        ascensions.push_back(samples.ascensionBest);
        return ascensions;
    }
    default:
        return samples.recent;
    }
}

} // namespace

void StatisticsView::Refresh() {
    bool differs = false;
    StatisticsDisplay* display = StatisticsDisplay::instance();
    SetChanged(available_, display != nullptr, differs);
    // When the display goes away the page closes itself; its lines and chart keep their last
    // values.
    if (display == nullptr) {
        SetChanged(open_, false, differs);
    } else if (open_) {
        QStringList lines;
        for (const std::string& line : display->Lines()) {
            lines.push_back(QString::fromStdString(line));
        }
        SetChanged(lines_, std::move(lines), differs);
        SetChanged(switchText_, QString::fromStdString(display->ButtonSwitchViewText()), differs);

        const std::vector<double> amounts = IncomeHistory::instance() != nullptr
                                                ? RangeOf(IncomeHistory::instance()->Samples(), chartRange_)
                                                : std::vector<double>{};
        // Income grows by powers of ten: the chart's height is the exponent, between the lowest and the
        // highest whole power around the samples.
        double low = 0;
        double high = 1;
        bool first = true;
        for (const double amount : amounts) {
            // Amounts under 1 count as 1, so the exponent is never negative and an income of 0
            // does not become minus infinity.
            const double exponent = std::log10(std::max(amount, 1.0));
            // The first sample replaces the starting 0 and 1, which would otherwise hold the scale
            // down at 0. They stay in use only when there are no samples.
            low = first ? exponent : std::min(low, exponent);
            high = first ? exponent : std::max(high, exponent);
            first = false;
        }
        // Samples of 500 and 20000 have exponents of about 2.70 and 4.30, so the scale runs from 2
        // to 5 and the points lie at about 0.23 and 0.77.
        low = std::floor(low);
        // Keeps at least one power between bottom and top, or the division below would be by zero:
        // samples of exactly 1000 alone give 3 to 4.
        high = std::max(std::ceil(high), low + 1);
        QVariantList points;
        for (const double amount : amounts) {
            points.push_back((std::log10(std::max(amount, 1.0)) - low) / (high - low));
        }
        SetChanged(chartPoints_, std::move(points), differs);
        SetChanged(chartTop_,
                   QString::fromStdString(NumberFormatting::ReturnNumberFormatted(std::pow(10.0, high))),
                   differs);
        // A scale starting at exponent 0 is labelled 0 instead of 1, because amounts under 1 are
        // drawn there too.
        SetChanged(chartBottom_,
                   QString::fromStdString(
                       NumberFormatting::ReturnNumberFormatted(low > 0 ? std::pow(10.0, low) : 0.0)),
                   differs);
    }
    if (differs) {
        emit changed();
    }
}

void StatisticsView::SetOpen(bool open) {
    if (StatisticsDisplay* display = StatisticsDisplay::instance()) {
        display->SetShown(open);
        if (open) {
            // Comes before the refresh below, which reads the display's lines.
            display->Rebuild();
        }
    }
    // Set before `Refresh`, which reads the page only while this is true.
    open_ = open && StatisticsDisplay::instance() != nullptr;
    Refresh();
    // `open_` was written directly, so `Refresh` may find no difference; the signal is sent here
    // regardless.
    emit changed();
}

void StatisticsView::openPage() {
    SetOpen(true);
}

void StatisticsView::closePage() {
    SetOpen(false);
}

void StatisticsView::switchView() {
    if (StatisticsDisplay* display = StatisticsDisplay::instance()) {
        display->ButtonSwitchView();
    }
    Refresh();
}

void StatisticsView::showRange(int range) {
    // Out-of-range choices move to the nearest range: 5 becomes 2, -1 becomes 0.
    chartRange_ = std::clamp(range, 0, 2);
    Refresh();
    emit changed();
}

} // namespace vellomir
