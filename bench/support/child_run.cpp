/*
 * Spawns a program with its stdout on a pipe, gathers the output until end of file or the
 * deadline, then reaps the child and hands the text back only after exit status 0. Spawn time and
 * deadline rest on one CLOCK_BOOTTIME reading, the clock a child's paint time is printed in, so a
 * caller can subtract one from the other.
 */
#include "child_run.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <climits>

extern char** environ;

namespace bench {

namespace {

std::int64_t bootNs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

std::string ownFolder() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) {
        return ".";
    }
    // readlink writes no terminating zero, so the string is built from the returned length.
    std::string folder(path, static_cast<std::size_t>(n));
    return folder.substr(0, folder.rfind('/'));
}

std::optional<std::string> runChild(const std::string& program,
                                    const std::vector<std::string>& args, int timeoutMs,
                                    std::int64_t& spawnedAtNs) {
    int out[2];
    if (pipe(out) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must therefore be complete by now and
    // stay unchanged until posix_spawn has returned.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    spawnedAtNs = bootNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds its own copy of the write end, read would never report end of file,
    // even after the child has gone.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    const std::int64_t deadline = spawnedAtNs + std::int64_t{timeoutMs} * 1'000'000;
    bool timedOut = false;
    for (;;) {
        // Rounded down to whole milliseconds: 0.9 ms left gives 0 and counts as timed out. It also
        // keeps a negative value, which means waiting without limit, away from poll.
        const std::int64_t left = (deadline - bootNs()) / 1'000'000;
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) {
            // Nothing arrived or a signal interrupted the wait; the loop top decides whether time
            // is left.
            continue;
        }
        char buf[512];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) {
            break;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (timedOut) {
        kill(pid, SIGKILL);
    }
    int status = 0;
    // A killed child is collected here as well, since it would otherwise stay behind as a zombie.
    waitpid(pid, &status, 0);
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

}  // namespace bench
