// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the time from starting a program to the moment its window takes input (and, with a
// log, to the moment the log's window is up), and its peak memory, for the program with no log, the
// program with the largest log on its command line and a bare Qt main window with the same menus,
// toolbar and status bar; on the offscreen desktop and on an X server (Xvfb, when there is one).
// The starts of all cases take turns, so that each sees the same machine. Then the program with the
// largest log and all four windows open (on both desktops when there is an X server), and with 20
// changes made to it, for its memory beside the bare window's. Usage:
// tresslin-startbench [STARTS] (41 by default)
#include "../BenchLogs.h"
#include "data/TresslinDoc.h"

#include <QFile>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Case {
    const char* name;
    std::string program;
    std::vector<std::string> args;
    std::vector<std::string> env;           // NAME=VALUE added to the run's environment
    std::vector<std::vector<long long>> ns; // for each moment the probe notes, each start's time
    std::vector<long> kib;                  // each start's peak memory
};

// One start: false when the probe printed no moment, or not as many as the case's before.
bool StartOnce(Case& c) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{c.program.data()};
    for (std::string& arg : c.args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** p = environ; *p; ++p)
        envp.push_back(*p);
    for (std::string& var : c.env)
        envp.push_back(var.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const long long start = Now();
    const int rc =
        posix_spawn(&pid, c.program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    std::string line;
    char buffer[64];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        line.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    std::vector<long long> moments;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t end = std::min(line.find('\n', at), line.size());
        moments.push_back(std::atoll(line.c_str() + at) - start);
        at = end + 1;
    }
    if (moments.empty() || (!c.ns.empty() && moments.size() != c.ns.size()))
        return false;
    c.ns.resize(moments.size());
    for (std::size_t n = 0; n < moments.size(); ++n)
        c.ns[n].push_back(moments[n]);
    c.kib.push_back(usage.ru_maxrss);
    return true;
}

template <class T> double Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? static_cast<double>(values[mid])
                             : (static_cast<double>(values[mid - 1]) + values[mid]) / 2.0;
}

// A home, settings and runtime folder of the run's own.
std::filesystem::path PrepareEnvironment() {
    char pattern[] = "/tmp/tresslin-startbench-XXXXXX";
    std::filesystem::path home = mkdtemp(pattern);
    const std::filesystem::path runtime = home / "run";
    mkdir(runtime.c_str(), 0700);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    return home;
}

// An X server of the run's own; its display (":N"), or empty when none could be started.
std::string StartXvfb(pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string fd = std::to_string(fds[1]);
    std::string program = "Xvfb";
    std::vector<std::string> args = {program, "-displayfd", fd,  "-nolisten",
                                     "tcp",   "-screen",    "0", "1920x1080x24"};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string display;
    char buffer[16];
    for (ssize_t n; rc == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        display.append(buffer, static_cast<std::size_t>(n));
        if (display.find('\n') != std::string::npos)
            break;
    }
    close(fds[0]);
    if (rc != 0 || display.empty())
        return {};
    return ":" + display.substr(0, display.find('\n'));
}

// `moment`: which of the case's moments, 0 the window taking input, 1 the log's window up.
void PrintRatio(const Case& ours, std::size_t moment, const Case& base, double goal) {
    const double dOurs = Median(ours.ns[moment]) / 1e6;
    const double dBase = Median(base.ns[0]) / 1e6;
    const std::string name = std::string(ours.name) + (moment ? ", log window" : "");
    std::printf("%-34s %-26s %9.2f %9.2f %7.3f", name.c_str(), base.name, dOurs, dBase,
                dOurs / dBase);
    if (goal > 0)
        std::printf(" %6.2f %s\n", goal, dOurs / dBase <= goal ? "met" : "missed");
    else
        std::printf(" %6s\n", "-");
}

void PrintMemory(const Case& ours, const Case& base, double goal) {
    const double dOurs = Median(ours.kib) / 1024;
    const double dBase = Median(base.kib) / 1024;
    std::printf("%-34s %-26s %5.1f MiB %5.1f MiB %7.3f", ours.name, base.name, dOurs, dBase,
                dOurs / dBase);
    if (goal > 0)
        std::printf(" %6.2f %s\n", goal, dOurs / dBase <= goal ? "met" : "missed");
    else
        std::printf(" %6s\n", "-");
}

} // namespace

int main(int argc, char** argv) {
    const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    const std::filesystem::path bin = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::filesystem::path home = PrepareEnvironment();
    const std::string log = (home / "largest.log").string();
    {
        CTresslinDoc doc;
        FillLargestLog(doc);
        if (!doc.OnSaveDocument(QFile::decodeName(log.c_str()))) {
            std::fprintf(stderr, "%s: the largest log could not be written\n", log.c_str());
            return 1;
        }
    }
    pid_t xvfb = 0;
    const std::string display = StartXvfb(xvfb);
    const std::string probe = (bin / "tresslin-startprobe").string();
    const std::string bare = (bin / "bare-window-probe").string();
    const std::string offscreen = "QT_QPA_PLATFORM=offscreen";
    const std::string xcb = "QT_QPA_PLATFORM=xcb";
    const std::string onDisplay = "DISPLAY=" + display;
    std::vector<Case> cases = {
        {"offscreen bare window", bare, {}, {offscreen}, {}, {}},
        {"offscreen no log", probe, {}, {offscreen}, {}, {}},
        {"offscreen largest log", probe, {log}, {offscreen}, {}, {}},
    };
    if (!display.empty()) {
        cases.push_back({"xvfb bare window", bare, {}, {xcb, onDisplay}, {}, {}});
        cases.push_back({"xvfb no log", probe, {}, {xcb, onDisplay}, {}, {}});
        cases.push_back({"xvfb largest log", probe, {log}, {xcb, onDisplay}, {}, {}});
    }
    const std::string memoryPlatform = display.empty() ? offscreen : xcb;
    cases.push_back({"largest log, four windows",
                     probe,
                     {log},
                     {memoryPlatform, onDisplay, "TRESSLIN_PROBE_WINDOWS=all"},
                     {},
                     {}});
    const std::size_t nFourWindows = cases.size() - 1;
    // The memory on the other desktop too: its plugin and its windows' memory are its own.
    if (!display.empty())
        cases.push_back({"offscreen, four windows",
                         probe,
                         {log},
                         {offscreen, "TRESSLIN_PROBE_WINDOWS=all"},
                         {},
                         {}});
    cases.push_back({"largest log, 20 changes",
                     probe,
                     {log},
                     {memoryPlatform, onDisplay, "TRESSLIN_PROBE_CHANGES=20"},
                     {},
                     {}});

    // The first starts fill the caches and write the desktop's files once; they are not counted.
    bool ok = true;
    for (int n = 0; n < starts + 2 && ok; ++n) {
        for (Case& c : cases) {
            if (!StartOnce(c)) {
                std::fprintf(stderr, "%s: the window never took input\n", c.name);
                ok = false;
                break;
            }
            if (n < 2) {
                c.ns.clear();
                c.kib.clear();
            }
        }
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    std::filesystem::remove_all(home);
    if (!ok)
        return 1;

    std::printf("%d starts each, medians of the time to input (ms) and of peak memory\n", starts);
    std::printf("%-34s %-26s %9s %9s %7s %6s\n", "case", "baseline", "ours", "base", "ratio",
                "goal");
    for (std::size_t n = 0; n + 4 < cases.size(); n += 3) {
        PrintRatio(cases[n + 2], 0, cases[n + 1], 1.1);
        PrintRatio(cases[n + 2], 1, cases[n + 1], 1.1);
        PrintRatio(cases[n + 1], 0, cases[n], 0);
    }
    const Case& bareForMemory = cases[display.empty() ? 0 : 3];
    PrintMemory(cases[nFourWindows], bareForMemory, 1.15);
    if (!display.empty())
        PrintMemory(cases[nFourWindows + 1], cases[0], 1.15);
    PrintMemory(cases[display.empty() ? 2 : 5], bareForMemory, 0);
    PrintMemory(cases[display.empty() ? 1 : 4], bareForMemory, 0);
    PrintMemory(cases.back(), bareForMemory, 0);
    return 0;
}
