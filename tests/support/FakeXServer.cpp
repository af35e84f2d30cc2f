#include "tests/support/FakeXServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test_support {

FakeXServer::FakeXServer(Mode mode) {
    for (number_ = 200; number_ < 900; ++number_) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(static_cast<uint16_t>(6000 + number_));
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A gone server keeps its port bound without listening: connections are refused, and no other
        // test process running beside this one can take the port and answer on it.
        if (bind(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0 &&
            (mode == Mode::Gone || listen(fd_, 4) == 0))
            break;
        close(fd_);
        fd_ = -1;
    }
    if (mode != Mode::Gone && mode != Mode::Silent) {
        // Serves one client after another until the destructor shuts the listener down.
        server_ = std::thread([this, mode] {
            for (int client; (client = accept(fd_, nullptr, nullptr)) >= 0;) {
                unsigned char request[12];
                if (recv(client, request, sizeof request, MSG_WAITALL) == sizeof request &&
                    mode == Mode::Answers) {
                    // A refusal (no authorization given) is an answer too.
                    const unsigned char refused[8] = {0, 0, 11, 0, 0, 0, 0, 0};
                    send(client, refused, sizeof refused, MSG_NOSIGNAL);
                }
                close(client);
            }
        });
    }
}

FakeXServer::~FakeXServer() {
    if (server_.joinable()) {
        shutdown(fd_, SHUT_RDWR);
        server_.join();
    }
    if (fd_ >= 0)
        close(fd_);
}

std::string FakeXServer::Display() const {
    return "127.0.0.1:" + std::to_string(number_);
}

}  // namespace test_support
