// soulvessel-author: the authoring tools that rewrite the asset files; the game never runs them.
#include <iostream>
#include <string>
#include <vector>

#include "battle/authoring/EnemySheetAuthorTool.h"
#include "cards/authoring/CardAuthorTool.h"
#include "items/authoring/ItemAuthorTool.h"
#include "shell/authoring/TranslationAuthorTool.h"

namespace {
void Usage(std::ostream& out) {
    out << "usage: soulvessel-author COMMAND [ARGS]\n"
           "Authoring tools that read and rewrite the files under assets/.\n"
           "Card table:\n";
    CardAuthorUsage(out);
    TranslationAuthorUsage(out);
    EnemySheetAuthorUsage(out);
    ItemAuthorUsage(out);
}
}  // namespace

// Picks the tool by the first argument and passes its result on as the exit status. args keeps the
// command name at index 0, so the tools receive it together with their own arguments. The
// predicates are asked in order: a name accepted by two of them goes to the earlier tool.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "help") {
        // Help that was asked for goes to standard output with status 0; a missing command is a
        // usage error, on standard error with status 2.
        Usage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    if (IsCardAuthorCommand(args[0])) return CardAuthorTool(args);
    if (IsTranslationAuthorCommand(args[0])) return TranslationAuthorTool(args);
    if (IsEnemySheetAuthorCommand(args[0])) return EnemySheetAuthorTool(args);
    if (IsItemAuthorCommand(args[0])) return ItemAuthorTool(args);
    std::cerr << "unknown command " << args[0] << "\n";
    Usage(std::cerr);
    return 2;
}
