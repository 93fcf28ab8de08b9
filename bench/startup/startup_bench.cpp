// Start-up of the game beside the least program that shows Japanese text in a window, in one run on one
// display: time from launch to the first frame presented, and peak memory, as medians over rounds that
// take turns so the machine's load falls on both alike, on both renderers. Run it through bench/startup.sh
// (it brings a virtual display and a save with everything collected), or with DISPLAY set:
//   hollowmere_startup_bench GAME MINIMAL [ROUNDS [FULL_SAVE_DIR]]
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
        fmt::print(stderr, "usage: {} GAME MINIMAL [ROUNDS [FULL_SAVE_DIR]]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1], minimal = argv[2];
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
    const std::string full = argc > 4 ? argv[4] : "";
    const auto work = std::filesystem::temp_directory_path() / fmt::format("hm-startup-{}", getpid());
    std::filesystem::create_directories(work);
    const char* presented = "first frame presented";
    // The screens as a player opens them: from the main screen, by its buttons, on a save with everything
    // collected (FULL_SAVE_DIR); each shown for a while, for its peak memory.
    struct Screen {
        std::string name, tap;
    };
    // The full save has a spirit's welcome still to see, shown over the main screen at every start: the
    // back key puts it away first.
    const std::vector<Screen> screens = {{"main", ""}, {"zukan", "main:/UI/Bottom/ZukanButton"}, {"shop", "main:/UI/Bottom/ShopButton"}};

    struct Series {
        std::vector<double> ms, mib;
    };
    auto add = [](Series& s, const Result& r) {
        if (!r.ok) return;
        s.ms.push_back(r.ms);
        s.mib.push_back(r.peakMiB);
    };
    // Both renderers a player may get: OpenGL where SDL finds it (Mesa here), and SDL's software renderer,
    // each beside the floor program drawn the same way (in software it shows its frame without OpenGL).
    struct Mode {
        const char* name = "";
        bool software = false;
        Series floorFirst, floorExit, first, again, exit;
        std::vector<Series> shown;
    };
    std::vector<Mode> modes(2);
    modes[0].name = "OpenGL", modes[1].name = "software";
    modes[0].software = false, modes[1].software = true;
    for (auto& m : modes) m.shown.resize(screens.size());
    for (int round = 0; round < rounds; ++round) {
        for (Mode& m : modes) {
            if (m.software)
                setenv("SDL_RENDER_DRIVER", "software", 1);
            else
                unsetenv("SDL_RENDER_DRIVER");
            std::vector<std::string> floor = {minimal};
            if (m.software) floor.push_back("--present-without-opengl");
            const auto dir = work / fmt::format("{}-round{}", m.name, round);
            add(m.floorFirst, run(floor, presented));
            add(m.first, run({game, "--frames", "1", "--trace-start", "--save-dir", dir.string()}, presented));
            add(m.floorFirst, run(floor, presented));
            add(m.again, run({game, "--frames", "1", "--trace-start", "--save-dir", dir.string()}, presented));
            add(m.floorExit, run(floor, nullptr));
            add(m.exit, run({game, "--frames", "1", "--save-dir", dir.string()}, nullptr));
            for (size_t i = 0; i < screens.size() && !full.empty(); ++i) {
                // A copy of the save each time: putting the welcome away marks it seen.
                const auto copy = work / fmt::format("{}-round{}-{}", m.name, round, screens[i].name);
                std::filesystem::copy(full, copy, std::filesystem::copy_options::recursive);
                std::vector<std::string> args = {game, "--frames", "60", "--save-dir", copy.string(), "--tap", "back"};
                if (!screens[i].tap.empty()) args.insert(args.end(), {"--tap", screens[i].tap});
                add(m.shown[i], run(args, nullptr));
            }
        }
        fmt::print(stderr, "\rround {}/{}", round + 1, rounds);
    }
    fmt::print(stderr, "\n");
    std::filesystem::remove_all(work);

    fmt::print("{:<44} {:>10} {:>10} {:>8}\n", "", "game", "floor", "ratio");
    for (const Mode& m : modes) {
        const double floorMs = median(m.floorFirst.ms), floorExitMs = median(m.floorExit.ms), floorMiB = median(m.floorFirst.mib);
        auto row = [](const std::string& what, double game, double floor, const char* unit) {
            fmt::print("{:<44} {:>7.1f} {:<2} {:>7.1f} {:<2} {:>7.2f}x\n", what, game, unit, floor, unit, floor > 0 ? game / floor : 0);
        };
        row(fmt::format("{}: start to first frame, first start", m.name), median(m.first.ms), floorMs, "ms");
        row(fmt::format("{}: start to first frame, existing save", m.name), median(m.again.ms), floorMs, "ms");
        row(fmt::format("{}: whole process, --frames 1", m.name), median(m.exit.ms), floorExitMs, "ms");
        for (size_t i = 0; i < screens.size() && !full.empty(); ++i)
            row(fmt::format("{}: peak memory, {} (full save)", m.name, screens[i].name), median(m.shown[i].mib), floorMiB, "Mi");
    }
    fmt::print("medians of {} rounds taken turn about; targets: start <= 1.15x, whole process <= 1.3x, memory <= 1.15x\n",
               rounds);
    return modes[0].first.ms.empty() && modes[1].first.ms.empty() ? 1 : 0;
}
