/*
 * Writes a log file over two starts in a folder of its own and reads it back, checking the header,
 * the level prefixes and the move of an oversized file to a ".1" copy.
 */
#include "app/LogFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace hm {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each start appends below a header; a file grown past its bound is rotated once, keeping one older copy.
TEST(LogFileTest, AppendsUnderAHeaderAndRotatesABigFileOnce) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::path(::testing::TempDir()) / ("logfile_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path file = dir / LogFile::kFileName, older = dir / (std::string(LogFile::kFileName) + ".1");
    {
        Log log;
        log.setStderr(false);
        // Declared after log, so it is destroyed first; the block ends before the file is read.
        LogFile logFile;
        ASSERT_TRUE(logFile.open(dir, log, "2026-01-01T00:00:00Z"));
        log.info("first run");
        log.warning("a warning");
    }
    std::string text = readAll(file);
    EXPECT_EQ(text.rfind("---- hollowmere ", 0), 0u) << text;
    EXPECT_NE(text.find(", started 2026-01-01T00:00:00Z\nfirst run\nwarning: a warning\n"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(older));

    // Fills the file past its bound while it is closed, so the next open finds it too big. The
    // temporary stream closes at the end of this statement.
    std::ofstream(file, std::ios::app) << std::string(LogFile::kMaxBytes, 'x') << "\n";
    {
        Log log;
        log.setStderr(false);
        LogFile logFile;
        ASSERT_TRUE(logFile.open(dir, log, "2026-01-02T00:00:00Z"));
        log.error("second run");
    }
    EXPECT_NE(readAll(older).find("first run"), std::string::npos);
    text = readAll(file);
    EXPECT_LT(text.size(), 200u);
    EXPECT_NE(text.find("started 2026-01-02T00:00:00Z\nerror: second run\n"), std::string::npos) << text;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hm
