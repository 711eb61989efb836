#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vellomir {

/// Identifies one subscription to an `Event`; 0 is never handed out.
using SubscriptionToken = std::uint64_t;

/// A typed multicast event. Raising calls every subscribed handler once, synchronously,
/// in subscription order. A handler may unsubscribe itself or others, subscribe new
/// handlers (heard from the next raise on) or raise further events while a raise runs.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler at the end of the list; keep the token to unsubscribe.
    SubscriptionToken Subscribe(Handler handler) {
        const SubscriptionToken token = ++lastToken_;
        entries_.push_back(Entry{token, std::move(handler)});
        return token;
    }

    /// Removes a handler; unknown or already removed tokens are ignored.
    void Unsubscribe(SubscriptionToken token) {
        for (Entry& entry : entries_) {
            if (entry.token == token) {
                entry.token = 0; // removed now, erased once no raise is running
                needsCompaction_ = true;
                break;
            }
        }
        Compact();
    }

    void Raise(Args... args) {
        const std::size_t count = entries_.size(); // handlers added during the raise wait for the next one
        ++raiseDepth_;
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].token == 0) {
                continue;
            }
            // Copy: the handler may unsubscribe itself, and the list may grow while it runs.
            Handler handler = entries_[i].handler;
            handler(args...);
        }
        --raiseDepth_;
        Compact();
    }

    std::size_t HandlerCount() const {
        std::size_t count = 0;
        for (const Entry& entry : entries_) {
            count += entry.token != 0 ? 1 : 0;
        }
        return count;
    }

    void Clear() {
        for (Entry& entry : entries_) {
            entry.token = 0;
        }
        needsCompaction_ = true;
        Compact();
    }

private:
    struct Entry {
        SubscriptionToken token;
        Handler handler;
    };

    void Compact() {
        if (raiseDepth_ != 0 || !needsCompaction_) {
            return;
        }
        std::erase_if(entries_, [](const Entry& entry) { return entry.token == 0; });
        needsCompaction_ = false;
    }

    std::vector<Entry> entries_;
    SubscriptionToken lastToken_ = 0;
    int raiseDepth_ = 0;
    bool needsCompaction_ = false;
};

} // namespace vellomir
