// Multicast events. Raising copies nothing but a pointer to the current handler list, so a handler may
// subscribe or unsubscribe while the event runs; the change takes effect from the next raise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace detail {
/// What a subscription needs to find its event again: shared, so that either may outlive the other.
struct EventState {
    virtual ~EventState() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

/// Ends its handler's subscription when it is reset or destroyed. Keep it as a member of the object
/// that subscribed, so that the subscription ends with its owner.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventState> state, uint64_t id) : _state(std::move(state)), _id(id) {}
    Subscription(Subscription&& other) noexcept : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _state = std::move(other._state);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto state = _state.lock()) state->Remove(_id);
        _state.reset();
        _id = 0;
    }
    bool Active() const { return _id != 0 && !_state.expired(); }

private:
    std::weak_ptr<detail::EventState> _state;
    uint64_t _id = 0;
};

/// Several subscriptions that end together.
class Subscriptions {
public:
    void Add(Subscription subscription) { _list.push_back(std::move(subscription)); }
    void Clear() { _list.clear(); }
    bool Empty() const { return _list.empty(); }

private:
    std::vector<Subscription> _list;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds `handler` behind the current ones until the returned subscription ends.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const uint64_t id = ++_state->nextId;
        auto list = std::make_shared<List>(*_state->handlers);
        list->push_back({id, std::move(handler)});
        _state->handlers = std::move(list);
        return Subscription(_state, id);
    }

    /// Calls every handler subscribed before this call, in subscription order. A handler's exception
    /// reaches the caller, and the handlers after it are not called.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = _state->handlers;
        for (const Entry& entry : *snapshot) entry.handler(args...);
    }

    bool HasHandlers() const { return !_state->handlers->empty(); }
    size_t HandlerCount() const { return _state->handlers->size(); }
    void Clear() { _state->handlers = std::make_shared<List>(); }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;
    struct State final : detail::EventState {
        std::shared_ptr<const List> handlers = std::make_shared<List>();
        uint64_t nextId = 0;
        void Remove(uint64_t id) override {
            for (size_t i = 0; i < handlers->size(); ++i) {
                if ((*handlers)[i].id != id) continue;
                auto list = std::make_shared<List>(*handlers);
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                handlers = std::move(list);
                return;
            }
        }
    };
    std::shared_ptr<State> _state;
};
