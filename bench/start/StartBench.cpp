// Start-up: the time from starting a program to its first painted window, for the program and
// for a bare Qt main window with the same menus, toolbar and status bar, started in turns so
// that both see the same machine. Usage: tresslin-startbench [STARTS [PROBE... BASELINE]]
// (by default the program's probe and the bare window's, beside this one).
#include <fcntl.h>
#include <spawn.h>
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

// One start: nanoseconds to the first paint, or -1 when the probe printed none.
long long TimeOneStart(const std::string& program) {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const long long start = Now();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return -1;
    }
    std::string line;
    char buffer[64];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        line.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (line.empty())
        return -1;
    return std::atoll(line.c_str()) - start;
}

double Median(std::vector<long long> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? static_cast<double>(values[mid])
                             : (static_cast<double>(values[mid - 1]) + values[mid]) / 2.0;
}

// A home, settings and runtime folder of the run's own, on the offscreen desktop.
std::filesystem::path PrepareEnvironment() {
    char pattern[] = "/tmp/tresslin-startbench-XXXXXX";
    const std::filesystem::path home = mkdtemp(pattern);
    const std::filesystem::path runtime = home / "run";
    mkdir(runtime.c_str(), 0700);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    return home;
}

} // namespace

int main(int argc, char** argv) {
    const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    const std::filesystem::path bin = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::vector<std::string> programs;
    for (int n = 2; n < argc; ++n)
        programs.push_back(std::filesystem::absolute(argv[n]).string());
    if (programs.size() < 2)
        programs = {(bin / "tresslin-startprobe").string(), (bin / "bare-window-probe").string()};
    const std::filesystem::path home = PrepareEnvironment();

    // The first starts fill the caches and write the desktop's files once.
    for (int n = 0; n < 3; ++n) {
        for (const std::string& program : programs) {
            if (TimeOneStart(program) < 0) {
                std::fprintf(stderr, "%s: no window was painted\n", program.c_str());
                return 1;
            }
        }
    }
    std::vector<std::vector<long long>> times(programs.size());
    for (int n = 0; n < starts; ++n) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const long long ns = TimeOneStart(programs[p]);
            if (ns < 0) {
                std::fprintf(stderr, "%s: no window was painted\n", programs[p].c_str());
                return 1;
            }
            times[p].push_back(ns);
        }
    }
    std::filesystem::remove_all(home);

    const double baseline = Median(times.back());
    std::printf("%d starts each, median time to the first painted window, and its ratio to the "
                "last one's\n",
                starts);
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const double median = Median(times[p]);
        std::printf("%-40s %10.2f ms %8.3f\n",
                    std::filesystem::path(programs[p]).filename().c_str(), median / 1e6,
                    median / baseline);
    }
    return 0;
}
