/*
 * Entry point of the headless tool: it parses the words after the program name once, then hands
 * the options, the remaining words or both to the function for the command. That function's return
 * value becomes the exit status. The standard streams are passed in from here to nearly all of
 * them, and a line that can't be parsed ends before any command runs.
 */
#include "headless/BackupsCommand.h"
#include "headless/ChallengeCheck.h"
#include "headless/EconomyCommand.h"
#include "headless/FormatCommand.h"
#include "headless/HeadlessOptions.h"
#include "headless/SessionCommand.h"
#include "headless/TransferCommand.h"
#include "platform/QuitSignals.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace vellomir;
    // Skips argv[0], the program's own name.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const HeadlessCommandLine line = ParseHeadlessCommandLine(args);
    if (!line.error.empty()) {
        std::cerr << "vellomir-headless: " << line.error << "\n\n" << kHeadlessUsage;
        return 2;
    }
    const std::string& command = line.command;
    if (command == "help") {
        std::cout << kHeadlessUsage << '\n'
                  << kFormatCommandUsage << kBackupsCommandUsage << kTransferCommandUsage
                  << kEconomyCommandUsage << kChallengeCheckUsage;
        return 0;
    }
    // No command word means playing a session, which is the default.
    if (command.empty()) {
        QuitSignals::Install(); // a logout, a closed terminal or Ctrl+C saves like quitting
        return RunSessionCommand(line.options, std::cout, std::cerr);
    }
    if (command == "dump-record") {
        return RunDumpRecordCommand(line.options, std::cout, std::cerr);
    }
    if (command == "format") {
        return RunFormatCommand(line.commandArgs);
    }
    if (command == "backups") {
        return RunBackupsCommand(line.options, std::cout, std::cerr);
    }
    // The size is tested before commandArgs[0] is read, which keeps the index in range.
    if (command == "economy" && line.commandArgs.size() == 1) {
        return RunEconomyCommand(line.commandArgs[0], std::cout, std::cerr);
    }
    if (command == "challenge-check") {
        return RunChallengeCheckCommand(line.commandArgs, std::cout, std::cerr);
    }
    if (command == "restore") {
        return RunRestoreCommand(line.options, line.commandArgs, std::cout, std::cerr);
    }
    if (command == "export") {
        return RunExportCommand(line.options, std::cout, std::cerr);
    }
    if (command == "import") {
        return RunImportCommand(line.options, line.commandArgs, std::cin, std::cout, std::cerr);
    }
    // Reached when no branch above returned; status 2 matches the one for a parse error.
    std::cerr << "vellomir-headless: unknown command '" << command << "'\n\n" << kHeadlessUsage;
    return 2;
}
