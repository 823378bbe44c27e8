// The table of pages served by the output editor and the printing dialog.
#include "output/output_pages.h"

#include <map>

namespace {
std::map<std::string, OutputPage>& Pages() {
    static std::map<std::string, OutputPage> pages;
    return pages;
}
} // namespace

bool RegisterOutputPage(const std::string& pageName, OutputPage page) {
    Pages()[pageName] = std::move(page);
    return true;
}

const OutputPage* FindOutputPage(const std::string& pageName) {
    auto found = Pages().find(pageName);
    return found == Pages().end() ? nullptr : &found->second;
}
