/*
 * Drives the writer that runs save jobs either in the caller's thread or in its own. Submit
 * numbers each job, WaitIdle blocks until no job is running or waiting, and TakeFinished hands
 * over the outcomes gathered so far. Two tests hold the first job at a gate, built from a pair of
 * promises, so that the state of the writer is known when further jobs arrive.
 */
#include "persistence/SaveWriter.h"

#include "engine/ErrorLog.h"

#include <future>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace vellomir {
namespace {

using Outcome = SaveWriter::Outcome;

// Reduces outcomes to their job numbers, so that order and gaps can be compared in one step.
std::vector<std::uint64_t> Numbers(const std::vector<Outcome>& outcomes) {
    std::vector<std::uint64_t> numbers;
    for (const Outcome& outcome : outcomes) {
        numbers.push_back(outcome.number);
    }
    return numbers;
}

TEST(SaveWriter, WritesInOrderOneAtATimeAndANewerWaitingWriteReplacesTheOlder) {
    SaveWriter writer(SaveWrites::ownThread);
    std::promise<void> started;
    std::promise<void> goOn;
    std::shared_future<void> gate = goOn.get_future().share();
    std::vector<int> written; // touched by the writer only, read once it is idle
    int atOnce = 0;
    int mostAtOnce = 0;
    auto write = [&](int which) {
        return [&, which] {
            mostAtOnce = std::max(mostAtOnce, ++atOnce);
            written.push_back(which);
            --atOnce;
            return SaveWriter::Result{true, {}};
        };
    };
    writer.Submit([&] {
        started.set_value();
        gate.wait();
        written.push_back(1);
        return SaveWriter::Result{true, {}};
    });
    // The first write must have begun before the next is submitted. If it were still waiting,
    // write 2 would take its place and 1 would be lost.
    started.get_future().wait();
    writer.Submit(write(2));
    writer.Submit(write(3)); // 2 has not begun: 3 takes its place
    goOn.set_value();
    writer.WaitIdle();
    writer.Submit(write(4));
    writer.WaitIdle();

    EXPECT_EQ(written, (std::vector<int>{1, 3, 4}));
    // Numbers are given out at Submit, so the replaced write 2 leaves a gap and has no outcome.
    EXPECT_EQ(Numbers(writer.TakeFinished()), (std::vector<std::uint64_t>{1, 3, 4}));
    EXPECT_TRUE(writer.TakeFinished().empty()) << "each outcome is taken up once";
    EXPECT_EQ(mostAtOnce, 1);
}

TEST(SaveWriter, InTheCallersThreadEveryWriteIsDoneBeforeSubmitReturns) {
    SaveWriter writer(SaveWrites::inCaller);
    std::vector<int> written;
    for (int which = 1; which <= 3; ++which) {
        writer.Submit([&written, which] {
            written.push_back(which);
            // The second write reports failure without throwing, and the third still runs.
            return SaveWriter::Result{which != 2, {}};
        });
        EXPECT_EQ(written.size(), static_cast<std::size_t>(which));
    }
    const std::vector<Outcome> outcomes = writer.TakeFinished();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_TRUE(outcomes[0].result.mainSaved);
    EXPECT_FALSE(outcomes[1].result.mainSaved);
    EXPECT_TRUE(outcomes[2].result.mainSaved);
}

TEST(SaveWriter, AWriteThatThrowsIsAFailedOneAndTheWriterGoesOn) {
    ErrorLog::SetEcho(false);
    ErrorLog::Clear();
    for (const SaveWrites where : {SaveWrites::inCaller, SaveWrites::ownThread}) {
        SaveWriter writer(where);
        // The return type is spelled out because a lambda that only throws would otherwise return
        // void.
        writer.Submit([]() -> SaveWriter::Result { throw std::runtime_error("disk on fire"); });
        // Waiting here keeps the second write from replacing the failing one before it has begun
        // in the writer's own thread.
        writer.WaitIdle();
        writer.Submit([] { return SaveWriter::Result{true, {}}; });
        writer.WaitIdle();
        const std::vector<Outcome> outcomes = writer.TakeFinished();
        ASSERT_EQ(outcomes.size(), 2u);
        EXPECT_FALSE(outcomes[0].result.mainSaved);
        EXPECT_TRUE(outcomes[1].result.mainSaved);
    }
    // One line for each of the two modes, counted from the Clear above.
    EXPECT_EQ(ErrorLog::CountContaining("save error - disk on fire"), 2u);
    ErrorLog::SetEcho(true);
}

TEST(SaveWriter, StoppingFinishesTheWriteWaiting) {
    std::promise<void> started;
    std::promise<void> goOn;
    std::shared_future<void> gate = goOn.get_future().share();
    bool lastWritten = false;
    {
        // The inner block ends the writer's life before lastWritten is read, while the promises
        // and the flag it uses outlive it.
        SaveWriter writer(SaveWrites::ownThread);
        writer.Submit([&] {
            started.set_value();
            gate.wait();
            return SaveWriter::Result{true, {}};
        });
        started.get_future().wait();
        writer.Submit([&lastWritten] {
            lastWritten = true;
            return SaveWriter::Result{true, {}};
        });
        // The gate must open before the block ends, or the destructor would wait for the first
        // write forever.
        goOn.set_value();
    }
    EXPECT_TRUE(lastWritten);
}

} // namespace
} // namespace vellomir
