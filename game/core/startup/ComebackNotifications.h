// The "come back" notifications: which of the ids 0 to 8 are due and when, from the local time now. The
// times count from today at 08:00 local time in day offsets (0.17 days: 12:04:48, 0.53 days: 20:43:12).
#pragma once

#include <chrono>
#include <vector>

namespace game {

class ComebackNotifications {
public:
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

    static constexpr int FIRST_ID = 0;
    static constexpr int LAST_ID = 8;

    struct Entry {
        int id = 0;
        // Whole seconds from now to the notification (fraction dropped).
        int seconds = 0;
        // The evening texts, else the midday ones.
        bool evening = false;
    };

    // Ids 0 and 1 before 09:00, id 2 until 14:59, nothing more for today from 15:00; then id 3 at midday
    // tomorrow and ids 4 to 8 in the evenings of the next five days.
    static std::vector<Entry> Plan(LocalTime now);

    // The device's local wall-clock time.
    static LocalTime SystemNow();
};

}  // namespace game
