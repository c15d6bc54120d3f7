#include "Commands.h"

#include "BuilderCommands.h"
#include "CommandSupport.h"
#include "ImportCommands.h"
#include "ReaderCommands.h"
#include "platform/scripture/Edition.h"

namespace vellumry::cli {

int runCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    switch (commandLine.command) {
    case CommandLine::Command::ImportUsx:
        return runImportUsx(commandLine, err);
    case CommandLine::Command::ImportDocx:
        return runImportDocx(commandLine, out, err);
    case CommandLine::Command::Epub:
    case CommandLine::Command::DocxPhrases:
    case CommandLine::Command::WriteConfig:
        break;
    default:
        return runReaderCommand(commandLine, out, err);
    }
    std::optional<EditionCommand> prepared = prepareEditionCommand(commandLine, err);
    if (!prepared) {
        return kExitProblems;
    }
    Edition& edition = *prepared->edition;
    switch (commandLine.command) {
    case CommandLine::Command::Epub:
        return runEpub(commandLine, edition, prepared->output, out, err);
    case CommandLine::Command::DocxPhrases:
        return runDocxPhrases(commandLine, edition, prepared->output, out, err);
    default:
        return runWriteConfig(edition, prepared->output, out, err);
    }
}

} // namespace vellumry::cli
