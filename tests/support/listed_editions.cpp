/*
 * Reads the list of editions once, on first use, and serves the names and simulator options from
 * that copy.
 */
#include "listed_editions.h"

#include <fstream>
#include <sstream>

namespace tq8test {

const std::vector<ListedEdition>& listedEditions() {
    // The static lives until the program ends, so callers may keep the reference.
    static const std::vector<ListedEdition> editions = [] {
        std::vector<ListedEdition> out;
        std::ifstream in(TQ8_EDITIONS_FILE);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            ListedEdition edition;
            // A blank line has no first word and is skipped; later words become simArgs, split at
            // white space.
            if (!(words >> edition.name)) {
                continue;
            }
            for (std::string word; words >> word;) {
                edition.simArgs.push_back(word);
            }
            out.push_back(edition);
        }
        return out;
    }();
    return editions;
}

std::vector<std::string> listedEditionNames() {
    std::vector<std::string> names;
    for (const ListedEdition& edition : listedEditions()) {
        names.push_back(edition.name);
    }
    return names;
}

}  // namespace tq8test
