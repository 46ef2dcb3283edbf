// Takes a lock once, for the test of two processes racing for it.
//   lock_taker <lock path> <line>
// Waits until its standard input closes, tries to take the lock, writes "1" (taken) or "0" to its
// standard output, then holds the lock until descriptor 3 closes. Exits 0 when it took the lock.
#include "startup/lock_file.h"

#include <unistd.h>

namespace {

void waitForClose(int fd) {
    char buffer[16];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    waitForClose(0);
    startup::LockGuard guard = startup::LockGuard::tryTake(argv[1], argv[2]);
    const char answer = guard.held() ? '1' : '0';
    if (::write(1, &answer, 1) != 1) return 2;
    waitForClose(3);
    return guard.held() ? 0 : 1;
}
