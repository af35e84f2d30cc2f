/*
 * Turns a local time into notification delays using only the date, the hour and fixed day offsets,
 * so equal times give equal plans. SystemNow builds such a time from the device's clock.
 */
#include "game/core/startup/ComebackNotifications.h"

#include <ctime>

namespace game {

using namespace std::chrono;

namespace {

// A day offset given in single precision, added as days and rounded to the millisecond.
milliseconds Days(float days) {
    // Adding 0.5 before the cast rounds to the nearest millisecond for the non-negative offsets
    // used here: 0.17f gives 14688000 ms, which is 4 h 4 min 48 s.
    return milliseconds(static_cast<long long>(static_cast<double>(days) * 86400000.0 + 0.5));
}

}  // namespace

std::vector<ComebackNotifications::Entry> ComebackNotifications::Plan(LocalTime now) {
    const auto today = floor<days>(now);
    const LocalTime base = LocalTime(today) + hours(8);
    const long long hour = duration_cast<hours>(now - today).count();

    std::vector<Entry> plan;
    auto add = [&](int id, float dayOffset, bool evening) {
        // At 07:00 the base is one hour ahead, so offset 0.17 gives 3600 + 14688 = 18288 seconds.
        const auto ahead = base + Days(dayOffset) - now;
        plan.push_back({id, static_cast<int>(duration_cast<seconds>(ahead).count()), evening});
    };
    // Each branch closes well before its earliest time, so no delay is negative: id 0 at 12:04:48
    // is planned until 08:59, id 2 at 20:00 until 14:59.
    if (hour < 9) {
        add(0, 0.17f, false);
        add(1, 0.53f, true);
    } else if (hour <= 14) {
        add(2, 0.5f, true);
    }
    add(3, 1.17f, false);
    const float evenings[] = {1.53f, 2.53f, 3.53f, 4.53f, 5.53f};
    for (int i = 0; i < 5; ++i)
        add(4 + i, evenings[i], true);
    return plan;
}

ComebackNotifications::LocalTime ComebackNotifications::SystemNow() {
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The tm structure counts years from 1900 and months from 0, hence the two corrections.
    const auto date = year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                      day(static_cast<unsigned>(local.tm_mday));
    // The calendar fields end at whole seconds, so the milliseconds come from the clock value
    // itself. Before 1970 the remainder is negative, and adding a second brings it back into 0 to
    // 999.
    const auto fraction = duration_cast<milliseconds>(now.time_since_epoch()) % seconds(1);
    return LocalTime(local_days(date)) + hours(local.tm_hour) + minutes(local.tm_min) +
           seconds(local.tm_sec) + (fraction < milliseconds(0) ? fraction + seconds(1) : fraction);
}

}  // namespace game
