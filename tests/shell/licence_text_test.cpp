#include "shell/licence_text.h"

#include <gtest/gtest.h>
#include <string>

// The texts must carry the three statements a pilot has to read before use.
TEST(LicenceTextTest, AgreementAndWarningSayWhatTheResultsAreAndAreNot) {
    for (const std::string text : {AgreementText(), LegalWarningText()}) {
        EXPECT_NE(text.find("curve fits of chart data"), std::string::npos);
        EXPECT_NE(text.find("not the aircraft's certified"), std::string::npos);
        EXPECT_NE(text.find("no substitute for the approved"), std::string::npos);
        EXPECT_NE(text.find("flight manual"), std::string::npos);
    }
    // Several paragraphs separated by empty lines.
    EXPECT_NE(std::string(AgreementText()).find("\n\n2."), std::string::npos);
}
