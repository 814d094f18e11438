// The editions as apps/editions.txt lists them: each program's name and the
// tq8sim options of the module it serves. Tests iterate over these.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tq8test {

struct ListedEdition {
    std::string name;
    std::vector<std::string> simArgs;  // tq8sim options of the matching module
};

// Test output names the edition alone.
inline void PrintTo(const ListedEdition& edition, std::ostream* os) {
    *os << edition.name;
}

// Every line of the list, in its order; empty when the file cannot be read.
const std::vector<ListedEdition>& listedEditions();

// The names alone, for parameterised tests.
std::vector<std::string> listedEditionNames();

// A parameterised test's name: the edition's name.
inline const std::string& editionName(const std::string& name) {
    return name;
}
inline const std::string& editionName(const ListedEdition& edition) {
    return edition.name;
}
struct EditionTestName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return editionName(info.param);
    }
};

}  // namespace tq8test
