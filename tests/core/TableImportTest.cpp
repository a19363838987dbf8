#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "TestSupport.h"

#include "base/UiPort.h"
#include "catalog/InvenarioDoc.h"
#include "filters/FilterRegistry.h"
#include "filters/TableImport.h"
#include "filters/TableImportCommand.h"
#include "filters/TableMappings.h"
#include "filters/TableReader.h"
#include "filters/TableValues.h"
#include "grid/ReportGrid.h"
#include "settings/AppSettings.h"

namespace {

const CDateTime kToday(2027, 1, 4);

std::string Date(const std::optional<CDateTime>& date) {
    return date ? date->DateText() : "none";
}

}  // namespace

TEST(TableReader, TheFormatIsFoundFromTheBytes) {
    struct Case {
        std::string bytes;
        char separator;
        std::string encoding;
        bool header;
        std::size_t rows, columns;
    };
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("T\0i\0t\0l\0e\0\t\0Y\0\n\0D\0u\0n\0e\0\t\0" "1\0\n\0", 30);
    const Case cases[] = {
        {"Title,Author,Year\r\nDune,\"Herbert, Frank\",1965\r\n\"Two\r\nlines\",X,\r\n", ',', "UTF-8", true, 2, 3},
        {"Titel;Jahr;Preis\nDer Hobbit;1937;12,50\n\nMomo;1973;9,90\n", ';', "UTF-8", true, 2, 3},
        {"Title\tYear\nDune\t1965\n", '\t', "UTF-8", true, 1, 2},
        {"Title|Year\nDune|1965\n", '|', "UTF-8", true, 1, 2},
        {"\xEF\xBB\xBFTitle,Note\nCaf\xC3\xA9,\n", ',', "UTF-8", true, 1, 2},
        {"Title;Note\nCaf\xE9;x\n", ';', "windows-1252", false, 2, 2},  // every cell words: no header is told
        {"Dune,1965\nMomo,1973\n", ',', "UTF-8", false, 2, 2},
        {utf16, '\t', "UTF-16LE", true, 1, 2},
    };
    for (const Case& c : cases) {
        const STableFormat format = DetectTableFormat(c.bytes);
        EXPECT_EQ(format.separator, c.separator) << c.bytes;
        EXPECT_EQ(format.encoding, c.encoding) << c.bytes;
        EXPECT_EQ(format.header, c.header) << c.bytes;
        const STable table = ReadTable(DecodeTableText(c.bytes, format.encoding), format);
        EXPECT_EQ(table.rows.size(), c.rows) << c.bytes;
        EXPECT_EQ(table.columns, c.columns) << c.bytes;
    }
    const std::string first = cases[0].bytes;
    const STable table = ReadTable(first, DetectTableFormat(first));
    EXPECT_EQ(table.rows[0][1], "Herbert, Frank");
    EXPECT_EQ(table.rows[1][0], "Two\r\nlines");
    EXPECT_EQ(DecodeTableText("Caf\xE9", "windows-1252"), "Caf\xC3\xA9");
    EXPECT_EQ(DecodeTableText("a\xFF" "b", "UTF-8"), "a\xEF\xBF\xBD" "b");  // never invalid text
    // A quote left open ends with the text.
    EXPECT_EQ(ReadTable("\"open,x\n", STableFormat{',', '"', "UTF-8", false}).rows[0][0], "open,x\n");
}

TEST(TableValues, CellsAreReadInTheirUsualFormsAndNeverGuessed) {
    using O = EDateOrder;
    const struct {
        const char* cell;
        O order;
        const char* date;
    } dates[] = {
        {"2024-03-01", O::DayMonthYear, "2024/03/01"}, {"2024/3/1", O::MonthDayYear, "2024/03/01"},
        {"01/03/2024", O::DayMonthYear, "2024/03/01"}, {"01/03/2024", O::MonthDayYear, "2024/01/03"},
        {"1.3.2024", O::DayMonthYear, "2024/03/01"},   {"2024-03-01T10:00:00Z", O::DayMonthYear, "2024/03/01"},
        {"2024/03/01 10:00", O::DayMonthYear, "2024/03/01"}, {"2024", O::DayMonthYear, "2024/01/01"},
        {"31/02/2024", O::DayMonthYear, "none"},        {"01/03/24", O::DayMonthYear, "none"},
        {"March 2024", O::DayMonthYear, "none"},        {"2024-03/01", O::DayMonthYear, "none"},
        {"", O::DayMonthYear, "none"},
    };
    for (const auto& c : dates) EXPECT_EQ(Date(ReadTableDate(c.cell, c.order)), c.date) << c.cell;

    const struct {
        const char* cell;
        std::optional<double> number;
    } numbers[] = {{"12.50", 12.5},  {"12,50", 12.5},       {"1,234.50", 1234.5}, {"1.234,50", 1234.5},
                   {"1 234", 1234},  {"$12.50", 12.5},      {"12,50 €", 12.5},    {"-3", -3},
                   {"=\"0439023483\"", 439023483}, {"abc", std::nullopt}, {"12/50", std::nullopt},
                   {"", std::nullopt}};
    for (const auto& c : numbers) EXPECT_EQ(ReadTableNumber(c.cell), c.number) << c.cell;

    const struct {
        const char* cell;
        const char* length;
    } lengths[] = {{"1:30:00", "01:30:00"}, {"1:30", "01:30:00"}, {"90", "01:30:00"}, {"90 min", "01:30:00"},
                   {"1h 30m", "01:30:00"},  {"2 h", "02:00:00"},  {"two hours", nullptr}, {"25:00", nullptr}};
    for (const auto& c : lengths) {
        const std::optional<CDateTime> length = ReadTableLength(c.cell);
        EXPECT_EQ(length ? length->TimeText() : std::string(), c.length ? c.length : "") << c.cell;
    }
    EXPECT_EQ(ReadTableYear("1965", EDateOrder::DayMonthYear), 1965);
    EXPECT_EQ(ReadTableYear("15/06/1965", EDateOrder::DayMonthYear), 1965);
    EXPECT_EQ(ReadTableYear("65", EDateOrder::DayMonthYear), std::nullopt);
}

TEST(TableImport, TheMappingIsGuessedFromTheHeaders) {
    CAppSettings settings;
    CInvenarioDoc doc(settings, "EUR", "tester");
    doc.SetHeader(kFieldCustom1, "Shelf location");  // renamed in this catalogue
    const std::vector<std::string> header = {
        "Book Id", "Title", "Author", "Author l-f", "Additional Authors", "ISBN", "ISBN13", "My Rating",
        "Average Rating", "Publisher", "Binding", "Number of Pages", "Year Published", "Original Publication Year",
        "Date Added", "Bookshelves", "Exclusive Shelf", "My Review", "Shelf location", "Runtime", "Cover", "Lent To"};
    const std::vector<int> expected = {
        kIgnoredColumn, kFieldTitle,    kFieldAuthor,   kIgnoredColumn, kFieldCoauthor, kFieldReference,
        kIgnoredColumn, kFieldRating,   kIgnoredColumn, kFieldBrand,    kFieldFormat1,  kFieldChapters,
        kFieldYear,     kIgnoredColumn, kFieldDate,     kFieldType,     kIgnoredColumn, kFieldSummary,
        kFieldCustom1,  kFieldLength,   kFieldPicture,  kFieldLendedTo};
    EXPECT_EQ(GuessTableMapping(header, doc), expected);
    EXPECT_EQ(FieldByName("shelf LOCATION", doc), kFieldCustom1);
    EXPECT_EQ(FieldByName("Lended_To", doc), kFieldLendedTo);
    EXPECT_EQ(FieldByName("Ignore", doc), kIgnoredColumn);
    EXPECT_EQ(FieldByName("Colour", doc), std::nullopt);
}

TEST(TableImport, RowsBecomeItemsWithWhatCouldNotBeReadCounted) {
    CAppSettings settings;
    settings.ImportShowSummary = 0;
    CInvenarioDoc doc(settings, "EUR", "tester");
    CReportGrid grid(doc, {kToday, 2});
    const std::string text =
        "Title;Year;Price;Rating;Added;Notes;Review;Runtime\n"
        "Der Hobbit;1937;12,50;8;01/03/2024;first;good;1:35\n"
        ";2000;1;1;;;;\n"
        "Momo;nineteen;9,90;10;31/02/2024;;fine;long\n";
    const STableFormat format = DetectTableFormat(text);
    const STable table = ReadTable(text, format);
    STableImportOptions options;
    options.mapping = GuessTableMapping(table.header, doc);
    options.mapping[6] = kFieldSummary;  // the review joins the notes
    options.dateOrder = EDateOrder::DayMonthYear;
    options.today = kToday;

    const STablePreview preview = PreviewTableImport(table, options, 1);
    ASSERT_EQ(preview.items.size(), 1u);
    EXPECT_EQ(preview.counts.items, 2u);

    CImportRun run(grid, kToday);
    const STableImportCounts counts = ImportTable(table, options, run);
    run.Finish(*std::make_unique<CSilentUiPort>(), false);
    EXPECT_EQ(counts.rows, 3u);
    EXPECT_EQ(counts.items, 2u);
    EXPECT_EQ(counts.emptyTitles, 1u);
    EXPECT_EQ(counts.badDates, 1u);
    EXPECT_EQ(counts.badNumbers, 1u);
    EXPECT_EQ(counts.badLengths, 1u);
    EXPECT_TRUE(counts.joined);
    ASSERT_EQ(doc.Items().size(), 2u);
    const CInvenarioRecord& hobbit = *doc.Items()[0];
    EXPECT_EQ(hobbit.GetFieldText(kFieldYear), "1937");
    EXPECT_EQ(hobbit.GetFieldText(kFieldValue), "12.50");
    EXPECT_EQ(hobbit.GetFieldText(kFieldRating), "4");  // 8 of 10 is 4 stars
    EXPECT_EQ(hobbit.GetFieldText(kFieldDate), "2024/03/01");
    EXPECT_EQ(hobbit.GetFieldText(kFieldSummary), "first; good");
    EXPECT_EQ(hobbit.GetFieldText(kFieldLength), "01:35:00");
    EXPECT_EQ(hobbit.GetFieldText(kFieldQuantity), "1");
    const CInvenarioRecord& momo = *doc.Items()[1];
    EXPECT_EQ(momo.GetFieldText(kFieldYear), "0");  // left empty, not guessed
    EXPECT_EQ(momo.GetFieldText(kFieldRating), "5");
    // A header that names its scale holds whatever the values are.
    const STable named = ReadTable("Title,Stars (of 10)\nA,4\nB,10\n", DetectTableFormat("Title,Stars (of 10)\n1,2\n"));
    STableImportOptions byHeader;
    byHeader.mapping = {kFieldTitle, kFieldRating};
    const STablePreview scaled = PreviewTableImport(named, byHeader);
    ASSERT_EQ(scaled.items.size(), 2u);
    EXPECT_EQ(scaled.items[0][kFieldRating], "2");
    EXPECT_EQ(scaled.items[1][kFieldRating], "5");
    EXPECT_EQ(momo.GetFieldText(kFieldDate), "2027/01/04");  // its date could not be read: the day it came in
    EXPECT_TRUE(doc.IsModified());
    const std::string problems = DescribeTableImportProblems(counts);
    EXPECT_NE(problems.find("Dates that could not be read and were left empty: 1"), std::string::npos);
    EXPECT_NE(problems.find("joined"), std::string::npos);
}

TEST(TableImport, MappingsAreSavedGivenByHandAndKeptWhenTheFormatChanges) {
    CTempFolder folder;
    CAppSettings settings;
    CInvenarioDoc doc(settings, "EUR", "tester");
    CTableImportModel model("Album;Artist;Shelf code\nKind of Blue;Miles Davis;J-12\n", doc, folder.File(""),
                            EDateOrder::DayMonthYear, {}, kToday);
    EXPECT_EQ(model.Format().separator, ';');
    EXPECT_EQ(model.Mapping(), (std::vector<int>{kFieldTitle, kFieldAuthor, kIgnoredColumn}));
    model.SetField(2, kFieldCustom1);
    ASSERT_TRUE(model.SaveMapping("  Records "));
    const std::vector<std::string> names = model.SavedMappingNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Records");  // the user's first, then the shipped ones
    EXPECT_NE(std::find(names.begin(), names.end(), "Goodreads"), names.end());

    // Read with another separator the table is one column; back again, the hand-made field stays.
    STableFormat format = model.Format();
    format.separator = ',';
    model.SetFormat(format);
    EXPECT_EQ(model.Table().columns, 1u);
    format.separator = ';';
    model.SetFormat(format);
    EXPECT_EQ(model.Mapping()[2], kFieldCustom1);

    // The saved mapping applied to another file with the same headers in another order.
    CTableImportModel other("Shelf code,Album\nJ-14,A Love Supreme\n", doc, folder.File(""), EDateOrder::DayMonthYear,
                            {}, kToday);
    EXPECT_EQ(other.Mapping(), (std::vector<int>{kIgnoredColumn, kFieldTitle}));
    ASSERT_TRUE(other.UseSavedMapping("records"));
    EXPECT_EQ(other.Mapping(), (std::vector<int>{kFieldCustom1, kFieldTitle}));
    EXPECT_FALSE(other.UseSavedMapping("none such"));

    // By hand, as the command line takes it: a column by header or number, a field by name.
    std::vector<int> mapping = other.Mapping();
    std::string error;
    EXPECT_TRUE(ApplyMappingList("Album=Summary, 1=ignore", other.Table().header, doc, mapping, error));
    EXPECT_EQ(mapping, (std::vector<int>{kIgnoredColumn, kFieldSummary}));
    for (const char* wrong : {"Colour=Title", "Album=Colour", "Album"}) {
        EXPECT_FALSE(ApplyMappingList(wrong, other.Table().header, doc, mapping, error)) << wrong;
        EXPECT_NE(error, "") << wrong;
    }
}

// The mappings shipped for the exports of common web catalogues, each on a small export of its
// shape (tests/data/tables/).
TEST(TableImport, TheShippedMappingsReadTheWebCataloguesExports) {
    CTempFolder folder;  // nothing installed there: the program's own shipped mappings count
    CAppSettings settings;
    CInvenarioDoc doc(settings, "EUR", "tester");
    const struct {
        const char* mapping;
        const char* file;
        std::size_t items;
        std::vector<std::pair<int, std::string>> first;  // fields of the first item
    } cases[] = {
        {"Goodreads", "goodreads.csv", 2,
         {{kFieldTitle, "The Hunger Games (The Hunger Games, #1)"}, {kFieldAuthor, "Suzanne Collins"},
          {kFieldReference, "9780439023481"}, {kFieldRating, "4"}, {kFieldBrand, "Scholastic Press"},
          {kFieldFormat1, "Hardcover"}, {kFieldChapters, "374"}, {kFieldYear, "2008"}, {kFieldDate, "2023/01/02"},
          {kFieldType, "dystopia, ya"}, {kFieldCustom1, "read"}, {kFieldSummary, "Gripping.; Lent to Sam"}}},
        {"LibraryThing", "librarything.tsv", 1,
         {{kFieldTitle, "On the Road"}, {kFieldAuthor, "Kerouac, Jack"}, {kFieldCoauthor, "Charters, Ann"},
          {kFieldYear, "2007"}, {kFieldRating, "5"}, {kFieldChapters, "864"}, {kFieldDate, "2012/03/04"},
          {kFieldQuantity, "2"}, {kFieldLendedTo, "Kenji Sato"}, {kFieldLendedOn, "2026/12/01"},
          {kFieldReturnOn, "2026/12/20"}, {kFieldLength, "00:00:00"}}},
        {"Discogs", "discogs.csv", 2,
         {{kFieldReference, "CL 1355"}, {kFieldAuthor, "Miles Davis"}, {kFieldTitle, "Kind of Blue"},
          {kFieldBrand, "Columbia"}, {kFieldFormat1, "LP, Album, Mono"}, {kFieldRating, "5"}, {kFieldYear, "1959"},
          {kFieldType, "Jazz"}, {kFieldDate, "2024/05/01"}, {kFieldFormat2, "Very Good Plus (VG+)"},
          {kFieldSummary, "Signed, sleeve worn"}}},
        {"Libib", "libib.csv", 2,
         {{kFieldTitle, "Dune"}, {kFieldAuthor, "Frank Herbert"}, {kFieldReference, "9780441013593"},
          {kFieldYear, "2005"}, {kFieldCustom1, "Shelf A"}, {kFieldValue, "9.99"}, {kFieldChapters, "896"},
          {kFieldRating, "5"}, {kFieldDate, "2023/11/20"}, {kFieldFormat1, "book"},
          {kFieldSummary, "A desert planet.; First edition copy; Great"}}},
    };
    for (const auto& c : cases) {
        CTableImportModel model(ReadBytes(std::string(INVENARIO_TEST_DATA "/tables/") + c.file), doc, folder.File(""),
                                EDateOrder::MonthDayYear, {}, kToday);
        ASSERT_TRUE(model.UseSavedMapping(c.mapping)) << c.mapping;
        const STablePreview preview = model.Preview();
        EXPECT_EQ(preview.counts.items, c.items) << c.mapping;
        ASSERT_FALSE(preview.items.empty()) << c.mapping;
        for (const auto& [field, text] : c.first) {
            // As the item holds it once added.
            std::array<std::string_view, kFieldCount> views;
            for (std::size_t f = 0; f < views.size(); ++f) views[f] = preview.items[0][f];
            EXPECT_EQ(CreateRecordFromFieldTexts(views, kToday).GetFieldText(field), text)
                << c.mapping << " field " << field;
        }
        EXPECT_EQ(preview.counts.badDates + preview.counts.badNumbers, 0u) << c.mapping;
    }
}
