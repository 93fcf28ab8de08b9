// Start-up of the game beside the least program that shows Japanese text in a window, in one run on one
// display: time from launch to the first frame presented, and peak memory, as medians over rounds that
// take turns so the machine's load falls on both alike. Run it through bench/startup.sh (it brings a
// virtual display), or with DISPLAY set:  hollowmere_startup_bench GAME MINIMAL [ROUNDS [EARLIER_GAME]]
// With an earlier build of the game, its window start is timed in the same rounds, to weigh a change.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Result {
    double ms = -1;      // launch to the marker line (or to the exit when there is none)
    double peakMiB = 0;  // the child's peak resident memory
    bool ok = false;
};

// Runs a program, watching its error stream for the marker. Each run starts from a quiet display: a window
// opened just as the last program's ends takes some 15 ms longer to start its video (the X server is still
// seeing the last one out), and that would weigh on whichever program happened to come next.
Result run(const std::vector<std::string>& args, const char* marker) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    Result r;
    if (spawned != 0) {
        close(pipeFds[0]);
        return r;
    }
    std::string seen;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, size_t(n));
        if (marker && r.ms < 0 && seen.find(marker) != std::string::npos)
            r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!marker) r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    r.peakMiB = double(usage.ru_maxrss) / 1024.0;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && r.ms >= 0;
    if (!r.ok) fmt::print(stderr, "{} failed (status {}):\n{}\n", args[0], status, seen);
    return r;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: {} GAME MINIMAL [ROUNDS [EARLIER_GAME]]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1], minimal = argv[2];
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    const std::string earlier = argc > 4 ? argv[4] : "";
    const auto work = std::filesystem::temp_directory_path() / fmt::format("hm-startup-{}", getpid());
    std::filesystem::create_directories(work);
    const char* presented = "first frame presented";
    // The screens a player opens, each shown on its own for a while, for their peak memory.
    const std::vector<std::string> screens = {"main", "zukan", "shop", "feed"};

    struct Series {
        std::string name;
        std::vector<double> ms, mib;
    };
    // Drawing in software, the game shows its frames without OpenGL; the minimal program both ways.
    Series direct{"minimal, presented without OpenGL"};
    Series mini{"minimal window program"}, first{"game, first start"}, again{"game, existing save"},
        headless{"game headless (to exit)"}, earlierFirst{"earlier game, first start"},
        earlierAgain{"earlier game, existing save"}, earlierHeadless{"earlier game headless (to exit)"};
    std::vector<Series> shown;
    for (auto& s : screens) shown.push_back({"game showing " + s + " (60 frames)"});
    auto add = [](Series& s, const Result& r) {
        if (!r.ok) return;
        s.ms.push_back(r.ms);
        s.mib.push_back(r.peakMiB);
    };
    for (int round = 0; round < rounds; ++round) {
        const auto dir = work / fmt::format("round{}", round);
        add(mini, run({minimal}, presented));
        add(first, run({game, "--frames", "1", "--trace-start", "--save-dir", dir.string()}, presented));
        add(mini, run({minimal}, presented));
        add(direct, run({minimal, "--present-without-opengl"}, presented));
        add(again, run({game, "--frames", "1", "--trace-start", "--save-dir", dir.string()}, presented));
        if (!earlier.empty()) {
            const auto other = work / fmt::format("earlier{}", round);
            add(earlierFirst, run({earlier, "--frames", "1", "--trace-start", "--save-dir", other.string()}, presented));
            add(direct, run({minimal, "--present-without-opengl"}, presented));
            add(earlierAgain, run({earlier, "--frames", "1", "--trace-start", "--save-dir", other.string()}, presented));
        }
        add(headless, run({game, "--headless", "--frames", "1", "--save-dir", (dir / "headless").string()}, nullptr));
        if (!earlier.empty())
            add(earlierHeadless,
                run({earlier, "--headless", "--frames", "1", "--save-dir", (dir / "earlier-headless").string()}, nullptr));
        for (size_t i = 0; i < screens.size(); ++i)
            add(shown[i], run({game, "--frames", "60", "--scene", screens[i], "--save-dir", dir.string()}, nullptr));
        fmt::print(stderr, "\rround {}/{}", round + 1, rounds);
    }
    fmt::print(stderr, "\n");
    std::filesystem::remove_all(work);

    const double baseMs = median(mini.ms), baseMiB = median(mini.mib);
    const double directMs = median(direct.ms), directMiB = median(direct.mib);
    fmt::print("{:<34} {:>10} {:>8} {:>10} {:>8}   {:>17}\n", "", "start ms", "ratio", "peak MiB", "ratio",
               "ratios, no OpenGL");
    auto row = [&](const Series& s, bool timed) {
        const double ms = median(s.ms), mib = median(s.mib);
        if (timed)
            fmt::print("{:<34} {:>10.1f} {:>8.2f} {:>10.1f} {:>8.2f}   {:>8.2f} {:>8.2f}\n", s.name, ms, ms / baseMs, mib,
                       mib / baseMiB, ms / directMs, mib / directMiB);
        else
            fmt::print("{:<34} {:>10} {:>8} {:>10.1f} {:>8.2f}   {:>8} {:>8.2f}\n", s.name, "", "", mib, mib / baseMiB, "",
                       mib / directMiB);
    };
    row(mini, true);
    row(direct, true);
    row(first, true);
    row(again, true);
    if (!earlier.empty()) {
        row(earlierFirst, true);
        row(earlierAgain, true);
    }
    row(headless, true);
    if (!earlier.empty()) row(earlierHeadless, true);
    for (auto& s : shown) row(s, false);
    fmt::print("medians of {} rounds; targets: window start <= 1.15, headless <= 0.30, peak memory <= 1.15\n", rounds);
    fmt::print("the last two columns compare with the minimal program presenting without OpenGL, as the game does\n"
               "when it draws in software (as here: SDL_RENDER_DRIVER=software)\n");
    return mini.ms.empty() || first.ms.empty() ? 1 : 0;
}
