// The typed, synchronous channel from gameplay to the display and the menus. Each event type has its own
// list of handlers; a publish calls every handler subscribed before it, in order, before it returns.
#pragma once

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

class UIEventBus {
public:
    /// The subscribers of one event type. A handler is a method of an object, so that an equal handler
    /// (the same object and method) can unsubscribe it again.
    template <typename T>
    class Handlers {
    public:
        template <typename Owner>
        static void Add(Owner* target, void (Owner::*method)(const T&)) {
            Update([&](List& list) { list.push_back(MakeEntry(target, method)); });
        }
        /// Removes the most recently added equal entry; nothing when there is none.
        template <typename Owner>
        static void Remove(Owner* target, void (Owner::*method)(const T&)) {
            const Entry probe = MakeEntry(target, method);
            Update([&](List& list) {
                for (size_t i = list.size(); i-- > 0;) {
                    if (list[i].Equals(probe)) {
                        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                        return;
                    }
                }
            });
        }
        static void Raise(const T& event) {
            const std::shared_ptr<const List> snapshot = s_list.load();
            if (!snapshot) return;
            for (const Entry& entry : *snapshot) entry.call(event);
        }
        static size_t Count() {
            const auto snapshot = s_list.load();
            return snapshot ? snapshot->size() : 0;
        }

    private:
        struct Entry {
            const void* target;
            unsigned char method[sizeof(void(Handlers::*)())];
            std::function<void(const T&)> call;
            bool Equals(const Entry& other) const {
                return target == other.target && std::memcmp(method, other.method, sizeof(method)) == 0;
            }
        };
        using List = std::vector<Entry>;

        template <typename Owner>
        static Entry MakeEntry(Owner* target, void (Owner::*method)(const T&)) {
            static_assert(sizeof(method) <= sizeof(Entry::method));
            Entry entry{target, {}, [target, method](const T& event) { (target->*method)(event); }};
            std::memcpy(entry.method, &method, sizeof(method));
            return entry;
        }
        /// Builds the changed list and stores it only if no one changed the list meanwhile.
        template <typename Change>
        static void Update(Change&& change) {
            std::shared_ptr<const List> seen = s_list.load();
            for (;;) {
                auto next = std::make_shared<List>(seen ? *seen : List());
                change(*next);
                if (s_list.compare_exchange_weak(seen, std::shared_ptr<const List>(std::move(next)))) return;
            }
        }

        static inline std::atomic<std::shared_ptr<const List>> s_list;
    };

    template <typename T, typename Owner>
    static void Subscribe(Owner* target, void (Owner::*method)(const T&)) {
        Handlers<T>::Add(target, method);
    }
    template <typename T, typename Owner>
    static void Unsubscribe(Owner* target, void (Owner::*method)(const T&)) {
        Handlers<T>::Remove(target, method);
    }
    template <typename T>
    static void Publish(const T& event) {
        Handlers<T>::Raise(event);
    }
};
