#include "engine/formula/functions.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

struct Library {
    std::vector<FunctionInfo> all;
    std::unordered_map<std::string_view, int> byName;

    Library() {
        for (auto family : {mathFunctions(),        trigFunctions(),        integerFunctions(),
                            randomFunctions(),      statisticalFunctions(), spreadFunctions(),
                            orderFunctions(),       conditionalFunctions(), logicalFunctions(),
                            textFunctions(),        charCodeFunctions(),    textNumberFunctions(),
                            dateFunctions(),        dateSpanFunctions(),    workdayFunctions(),
                            dateTextFunctions(),    lookupFunctions(),      referenceFunctions(),
                            financialFunctions(),   loanFunctions(),        cashFlowFunctions(),
                            depreciationFunctions()}) {
            for (const FunctionInfo& f : family) {
                byName.emplace(f.name, static_cast<int>(all.size()));
                all.push_back(f);
            }
        }
    }
};

const Library& library() {
    static const Library lib;
    return lib;
}

}  // namespace

int findFunction(std::string_view upperName) {
    const Library& lib = library();
    auto it = lib.byName.find(upperName);
    return it == lib.byName.end() ? -1 : it->second;
}

const FunctionInfo& functionInfo(int id) {
    return library().all[static_cast<size_t>(id)];
}

}  // namespace engine
