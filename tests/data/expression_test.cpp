/*
 * Checks the script expressions used to filter records and to make labels. Field names in a text
 * are first rewritten into calls on an evaluator object, which reads them from the current record;
 * wildcard matching is tested on its own against a slow but simple rule. The fixture parses a text
 * against the fields of a four-row table and collects the ids of the records for which it holds.
 * An expression that fails on a record leaves that record out and does not end the search.
 */
#include "data/expression/expr_eval.h"
#include "data/expression/expr_value.h"
#include "data/expression/like_match.h"
#include "data/expression/rewrite_expression.h"
#include "data/field_list.h"
#include "tests/data/gdal_file.h"
#include "tests/data/sources.h"

namespace orvane::test {
namespace {

/// The rule that `LikeMatch` must follow, in its plain and exponential form.
bool MatchesByTrial(std::u16string_view text, std::u16string_view pattern) {
  // Only a single star matches an empty rest. So "a*" matches "a", but "a**" does not.
  if (text.empty()) return pattern.empty() || pattern == u"*";
  if (pattern.empty()) return false;
  if (pattern[0] != u'*') {
    return (pattern[0] == u'?' || pattern[0] == text[0]) &&
           MatchesByTrial(text.substr(1), pattern.substr(1));
  }
  // Tries each rest of the text that is not empty, so whatever follows a star must match at least
  // one character.
  for (; !text.empty(); text.remove_prefix(1)) {
    if (pattern == u"*" || MatchesByTrial(text, pattern.substr(1))) return true;
  }
  return false;
}

std::vector<std::u16string> AllWords(std::u16string_view letters, std::size_t longest) {
  std::vector<std::u16string> words{u""};
  // Words are made in order of length, so the loop can stop at the first of full length: all the
  // others are already in the list. It goes by index because push_back may move the elements.
  for (std::size_t i = 0; words[i].size() < longest; ++i) {
    for (const char16_t letter : letters) words.push_back(words[i] + letter);
  }
  return words;
}

TEST(Like, AgreesWithTryingEveryRun) {
  // 1,365 patterns against 63 texts, few enough for the exponential rule.
  for (const std::u16string& pattern : AllWords(u"ab?*", 5)) {
    for (const std::u16string& text : AllWords(u"ab", 5)) {
      ASSERT_EQ(LikeMatch(text, pattern), MatchesByTrial(text, pattern))
          << WideToUtf8(text + u" " + pattern);
    }
  }
}

TEST(Like, FoldsOnlyAsciiAndTakesNoExponentialTime) {
  EXPECT_EQ(LikeMatch(u"Main [St]", u"mAIN [s*"), true);
  EXPECT_EQ(LikeMatch(u"É", u"é"), false);
  std::u16string pattern;
  for (int i = 0; i < 100; ++i) pattern += u"*a";
  EXPECT_EQ(LikeMatch(std::u16string(1000, u'a'), pattern + u"b"), false);

  const std::u16string near_miss = u'*' + std::u16string(127, u'a') + u'b';
  EXPECT_EQ(LikeMatch(std::u16string(254, u'a') + u'b', near_miss), true);
  // The text does end as the pattern asks, but testing some 9,900 starts of up to 128 characters
  // each is too much work, so the answer is neither true nor false.
  EXPECT_EQ(LikeMatch(std::u16string(9999, u'a') + u'b', near_miss), std::nullopt);
}

TEST(RewriteExpression, TurnsFieldsIntoCallsAndLeavesLiteralsAlone) {
  const CFieldList fields({{"Name"}, {"POP_2"}, {"H\xF6he"}, {"Street"}});
  // "like(" becomes a call on the evaluator only when the bracket follows directly; "LIKE (" stays
  // as it is. "Names" is not taken for "Name", and a single quote after a finished operand begins
  // a comment.
  const std::pair<std::string, std::string> cases[] = {
      {"name = 'Paris' AND like(STREET, 'Main*')", "f(0) = 'Paris' AND f.Like(f(3), 'Main*')"},
      {R"("Main Street North"&Street)", R"("Main Street North"&f(3))"},
      {R"("it's ""a Name b""" & Name)", R"("it's ""a Name b""" & f(0))"},
      {R"('it''s "a Name b"' & '')", R"('it''s "a Name b"' & '')"},
      {"FeatureID>10+Pop_2*Höhe-Names", "f(999999)>10+f(1)*f(2)-Names"},
      {"LIKE (Name) ' a comment", "LIKE (f(0)) ' a comment"},
  };
  for (const auto& [text, script] : cases) EXPECT_EQ(RewriteExpression(fields, text), script);
  // Fields with these names win over the built-in meanings.
  EXPECT_EQ(RewriteExpression(CFieldList({{"Like"}, {"FeatureID"}}), "LIKE(FEATUREID)"),
            "f(0)(f(1))");
}

class Expression : public testing::Test {
 protected:
  Ids Filter(const std::string& text) {
    EXPECT_EQ(expression.Parse(source->GetFieldInfo(), text), S_OK) << text;
    return IdsOf(source->SearchShape(nullptr, mcInside, &expression));
  }

  const TempFolder folder;
  ComPtr<CDataSourceBase> source =
      Open(WriteTable(folder, {{"NAME"}, {"STREET"}, {"SIZE", 'N', 12}, {"CODE"}},
                      {{"Paris", "Main Street North", "4", "007"},
                       {"Paris", "High Street", "0", "True"},
                       {"Rome", "main road", "3000000000", "7"},
                       {"", "", "1", "x7"}}));
  CScriptExpr expression;
};

TEST_F(Expression, FiltersRecords) {
  // A failing record is left out, as 8 / 0 is for the second. "Sise" must be an error: taken as an
  // empty value it would equal 0 everywhere. The same goes for the long LIKE, since a plain False
  // followed by OR True would keep all four.
  const std::pair<std::string, Ids> cases[] = {
      {R"(Name = "Paris" AND LIKE(Street, "Main*"))", {0}},
      {"Name = 'Paris' AND LIKE(Street, 'Main*')", {0}},
      {R"(Street = "Main Street North")", {0}},
      {"'Rome' = Name", {2}},
      {"LIKE(Name, '')", {3}},
      {"Size > 2147483647 OR FeatureID = 1", {1, 2}},
      {"8 / Size > 1", {0, 3}},
      {"Size > 0.01e-9223372036854775808", {0, 2, 3}},
      {"IIF(Size = 0, Null, True)", {0, 2, 3}},
      {"Size", {}},
      {"f(4) = 0", {}},
      {"Code = 7", {0, 2}},
      {"Code <> 7", {1, 3}},
      {"Code <> True", {3}},
      {"Sise = 0", {}},
      {"LIKE(String(2000, 'a'), '*' & String(1000, 'a') & 'b') OR True", {}},
      {"IsObject(CreateObject('ADODB.Recordset'))", {}},
      {"IsEmpty(f.SetAttr(f))", {}},
  };
  for (const auto& [text, ids] : cases) EXPECT_EQ(Filter(text), ids) << text;
}

TEST_F(Expression, FindsWhatGdalFinds) {
  const std::string path = SourcePath("examples/data/countries.shp");
  source = Open(path);
  EXPECT_EQ(Filter("pop_est > 20000000 AND (continent = 'Africa' OR LIKE(name, '*ia'))"),
            GdalFilter(path, "pop_est > 20000000 AND (continent = 'Africa' OR name LIKE '%ia')"));
  EXPECT_EQ(Filter("name = 'Côte d''Ivoire'").size(), 1u);
}

TEST_F(Expression, RefusesAnythingButOneExpression) {
  EXPECT_EQ(expression.Parse(source->GetFieldInfo(), ""), E_INVALIDARG);
  // Each text but the first and last tries to add statements after a complete expression, by a
  // colon, a line break or the end of the surrounding procedure. They are only parsed, as a loop
  // among them would never end.
  for (const char* text : {"Name = 'Paris", "1 : Do : Loop", "1\nDo\nLoop", "1\rDo\rLoop",
                           "1 ' a\nx = 2", "1 Rem \"\nx = 2 ' \"", R"(["] : Do : Loop : x = ["])",
                           "1\nEnd Sub\nDo\nLoop\nSub Rest", "10e9223372036854775807 = 0"}) {
    EXPECT_TRUE(FAILED(expression.Parse(source->GetFieldInfo(), text))) << text;
  }
  // Here the colons, the continued line, the quote in the comment and the final line break are all
  // harmless. Hour(#4:05#) is 4, the size in the first record.
  EXPECT_EQ(Filter("Name <> 'a:b' AND _\r\n Size = Hour(#4:05#) ' note: it's four\r\n"), Ids{0});
}

TEST_F(Expression, GivesTextsForLabels) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"UCase(Name) & ' ' & Size", "PARIS 4"},
      {"Size / 8", "0.5"},
      {"Null", {}},
      {"Empty", {}},
      {"Name +", {}},
      {"Name * 2", {}},
      {"", {}},
      {"Name", "Paris"}};
  const auto record = CursorAt(source, 0)->GetRecord();
  CExprValue value;
  std::string text;
  for (const auto& [script, expected] : cases) {
    value.SetExpression(script);
    // The result decides whether the text counts, since `text` is shared by all the cases.
    EXPECT_EQ(value.Evaluate(*record, text) ? std::optional(text) : std::nullopt, expected)
        << script;
  }
  value.SetField("NAME");
  EXPECT_FALSE(value.Evaluate(*record, text));
}

TEST_F(Expression, EvaluatorTakesOnlyOurRecords) {
  const ComPtr<IExprEval> evaluator = MakeRef<CExprEval>();
  Variant value;
  EXPECT_EQ(evaluator->SetAttr(evaluator.get()), E_INVALIDARG);
  EXPECT_EQ(evaluator->SetAttr(source.get()), E_INVALIDARG);
  // Asked before a record is set; the two refused objects above must not have counted as one.
  EXPECT_EQ(evaluator->get_Fld(0, &value), E_POINTER);
  // The caller's reference to the record ends with this statement, so the evaluator needs its own
  // for the next line to work.
  EXPECT_EQ(evaluator->SetAttr(CursorAt(source, 2)->GetRecord().get()), S_OK);
  EXPECT_EQ(ToText(Get(evaluator, &IExprEval::get_Fld, 0)), "Rome");
  EXPECT_EQ(evaluator->get_Fld(4, &value), E_INVALIDARG);
}

}  // namespace
}  // namespace orvane::test
