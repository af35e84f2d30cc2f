// A stand-in X server for display checks: a TCP server on 127.0.0.1 at an X display's port (6000 + N)
// that answers the connection request, accepts and never answers (a stale display), hangs up, or is gone
// (its port is held and nothing listens on it).
#pragma once

#include <string>
#include <thread>

namespace test_support {

class FakeXServer {
public:
    enum class Mode { Answers, Silent, HangsUp, Gone };

    explicit FakeXServer(Mode mode);
    ~FakeXServer();
    FakeXServer(const FakeXServer&) = delete;
    FakeXServer& operator=(const FakeXServer&) = delete;

    // The DISPLAY value naming it ("127.0.0.1:N").
    std::string Display() const;

private:
    int fd_ = -1;
    int number_ = 0;
    std::thread server_;
};

}  // namespace test_support
