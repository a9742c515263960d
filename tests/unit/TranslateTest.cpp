// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translate.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace vcl;

// Checks how a user's language is chosen and how a text is looked up and filled in. The table of
// LanguageCase rows drives ChooseLanguage, while the later tests call Translate, Arg and StrToInt
// directly. The translator set by SetTranslator is shared by the whole process, so the tests that
// depend on it set it first and leave it at nullptr.
struct LanguageCase {
    const char* name;
    std::vector<std::string> preferred;
    std::vector<std::string> available;
    const char* chosen;
    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the
    // struct's bytes.
    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
};

class ChooseLanguageTest : public testing::TestWithParam<LanguageCase> { };

TEST_P(ChooseLanguageTest, givesTheFirstLanguageWithACatalogue)
{
    EXPECT_EQ(ChooseLanguage(GetParam().preferred, GetParam().available), GetParam().chosen);
}

const std::vector<std::string> built { "cs", "en" };

// An empty list, C and POSIX count as no wish and give Czech, but "C" before "en" still gives
// English. German alone falls back to English, Slovak to Czech.
INSTANTIATE_TEST_SUITE_P(Users, ChooseLanguageTest,
    testing::Values(LanguageCase { "nothingSet_czech", {}, built, "cs" },
        LanguageCase { "cLocale_czech", { "C" }, built, "cs" },
        LanguageCase { "cUtf8_czech", { "C.UTF-8" }, built, "cs" },
        LanguageCase { "posix_czech", { "POSIX" }, built, "cs" },
        LanguageCase { "czech_czech", { "cs-CZ", "cs" }, built, "cs" },
        LanguageCase { "czechLocaleName_czech", { "cs_CZ.UTF-8" }, built, "cs" },
        LanguageCase { "slovak_czech", { "sk-SK" }, built, "cs" },
        LanguageCase { "english_english", { "en-US" }, built, "en" },
        LanguageCase { "britishLocaleName_english", { "en_GB.UTF-8" }, built, "en" },
        LanguageCase { "german_english", { "de-DE", "de" }, built, "en" },
        LanguageCase { "germanThenCzech_czech", { "de-DE", "cs-CZ" }, built, "cs" },
        LanguageCase { "frenchThenEnglish_english", { "fr", "en-GB" }, built, "en" },
        LanguageCase { "cThenEnglish_english", { "C", "en" }, built, "en" },
        LanguageCase { "upperCase_czech", { "CS-CZ" }, built, "cs" },
        LanguageCase { "germanWithItsCatalogue_german", { "de-AT" }, { "cs", "en", "de" }, "de" }),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

TEST(Translate, withoutACatalogue_givesTheCzechSource)
{
    SetTranslator(nullptr);
    EXPECT_EQ(Translate("Messages", "Neznámá chyba"), "Neznámá chyba");
}

TEST(Translate, withACatalogue_givesItsTextAndTheSourceWhereItHasNone)
{
    // An empty result stands for "no translation" and makes Translate return the source.
    SetTranslator([](std::string_view, std::string_view text) {
        return text == "Neznámá chyba (%1)" ? std::string("Unknown error (%1)") : std::string();
    });
    EXPECT_EQ(Arg(Translate("Messages", "Neznámá chyba (%1)"), "x"), "Unknown error (x)");
    EXPECT_EQ(Translate("Messages", "Neznámá chyba"), "Neznámá chyba");
    // The core's messages ask the same lookup.
    try {
        // The conversion stops at 'a' after reading 12, and unread text is an error.
        StrToInt("12a");
        ADD_FAILURE() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message, "'12a' není platné celé číslo");
    }
    SetTranslator(nullptr);
}

// An inserted "%1" is not replaced again.
TEST(Arg, replacesTheFirstPlaceholderOnly)
{
    EXPECT_EQ(Arg("'%1' není číslo od 0 do 999", "%1"), "'%1' není číslo od 0 do 999");
    EXPECT_EQ(Arg("bez značky", "x"), "bez značky");
}
