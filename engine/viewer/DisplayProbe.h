// Asks an X display whether it answers before the window library connects to it: a stale DISPLAY (a
// forwarded display whose tunnel is gone, a server that is stopped) can accept a connection and then
// never reply, which would block the program for good inside the window library.
#pragma once

#include <chrono>
#include <string>

namespace engine {

// True when the X server named by `display` ("[host]:N[.S]", "unix:N", "tcp/host:N", "/socket/path:N")
// answers a connection request within `timeout` (any answer, even a refusal for lack of authorization,
// shows it is alive); false with the reason in `error` otherwise.
bool XDisplayAnswers(const std::string& display, std::chrono::milliseconds timeout, std::string& error);

}  // namespace engine
