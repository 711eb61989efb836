#pragma once

#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vellomir::testing {

/// `vellomir-headless` as a process of its own, playing for a long time in a data folder and saving every
/// simulated second, with its standard error (where each completed save is reported as "saved T") on a
/// pipe and its standard output (the session's figures) on another.
struct DriverProcess {
    pid_t pid = -1;
    int reports = -1;
    int figures = -1;

    static DriverProcess Start(const std::filesystem::path& folder, std::vector<std::string> extra = {}) {
        int errEnds[2];
        int outEnds[2];
        if (::pipe(errEnds) != 0 || ::pipe(outEnds) != 0) {
            return {};
        }
        std::vector<std::string> words{
            VELLOMIR_HEADLESS_BINARY, "--data-dir", folder.string(), "--seconds",          "100000",
            "--save-every",           "1",          "--now",         "2026-12-22T18:00:00"};
        words.insert(words.end(), extra.begin(), extra.end());
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(errEnds[1], STDERR_FILENO);
            ::dup2(outEnds[1], STDOUT_FILENO);
            ::close(errEnds[0]);
            ::close(outEnds[0]);
            std::vector<char*> argv;
            for (std::string& word : words) {
                argv.push_back(word.data());
            }
            argv.push_back(nullptr);
            ::execv(VELLOMIR_HEADLESS_BINARY, argv.data());
            ::_exit(127);
        }
        ::close(errEnds[1]);
        ::close(outEnds[1]);
        return {pid, errEnds[0], outEnds[0]};
    }

    /// Reads one line of the reports, waiting for it; empty at the end.
    std::string NextReport() const {
        std::string line;
        char c = 0;
        while (::read(reports, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }

    /// Everything left on a pipe, once the process has ended.
    static std::string Drain(int descriptor) {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

    /// Waits for the end; the raw status of waitpid.
    int Wait() const {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }

    void Close() const {
        ::close(reports);
        ::close(figures);
    }
};

/// The play time of the last save reported complete in these reports, or `before` when there is none.
inline float LastReportedSave(const std::string& text, float before) {
    float last = before;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // A line cut by a kill is not a report.
        if (line.rfind("saved ", 0) == 0 && lines.good()) {
            // Nine digits bring the single-precision clock back exactly.
            last = std::stof(line.substr(6));
        }
    }
    return last;
}

} // namespace vellomir::testing
