// The teacher's lab without a window: each student's work functions
// against the derivation worked out apart (Python's hashlib), and the
// file's reader, which names the field at fault.

#include "lab/lab.h"
#include "lab/workfunctions.h"

#include <gtest/gtest.h>

namespace {

// One expected derivation: a seed, a student's name as typed, the three allowed ranges, and the
// three work functions that labanswers::workFunctions must return for them.
struct Derived
{
    const char* seed;
    const char* name;
    std::array<Lab::Range, 3> ranges;
    std::array<double, 3> expected;
};

TEST(LabWorkFunctions, AgreeWithTheDerivation)
{
    // The middle range has equal ends, so every row that uses this array expects 2.00 for metal 2,
    // whatever the name.
    const std::array<Lab::Range, 3> example = {{{1.2, 2.4}, {2.0, 2.0}, {1.5, 2.5}}};
    // Besides two spellings of one student, the rows cover non-ASCII seeds and names, the widest
    // range 0 to 10, and ranges of zero width, which must give exactly their ends, 0.00 and 10.00.
    const Derived table[] = {
        {"kestrel-7391", "Ana Silva", example, {2.34, 2.00, 2.16}},
        {"kestrel-7391", "  ANA   silva ", example, {2.34, 2.00, 2.16}}, // one student, however typed
        {"kestrel-7391", "Ben Okafor", example, {2.22, 2.00, 1.99}},
        {"x", "Zoë Ünal", {{{0, 10}, {0, 10}, {0, 10}}}, {7.70, 5.06, 3.73}},
        {"Ωmega seed", "李明", {{{0.5, 1.0}, {3, 4}, {9.99, 10}}}, {0.81, 3.52, 9.99}},
        {"kestrel-7391", "Ana\tSilva", {{{0, 0}, {10, 10}, {1.2, 2.4}}}, {0.00, 10.00, 1.99}},
    };
    for (const Derived& row : table) {
        Lab lab;
        lab.seed = QString::fromUtf8(row.seed);
        lab.unknownMetals = row.ranges;
        // The arrays are compared exactly, so each value must come out as the same double as the
        // two-decimal literal in the table.
        EXPECT_EQ(labanswers::workFunctions(lab, QString::fromUtf8(row.name)), row.expected) << row.name;
    }
    Lab lab;
    lab.seed = QStringLiteral("kestrel-7391");
    lab.unknownMetals = example;
    // The line repeats the name as given, leading spaces included, while the numbers are the ones
    // derived for the plain name Ana Silva.
    EXPECT_EQ(labanswers::answerLine(lab, QStringLiteral("  Ana Silva")),
              QStringLiteral("  Ana Silva: 2.34 2.00 2.16"));
    // The key has a header row and CRLF line ends; a name holding a comma or quotes is enclosed in
    // quotes with each inner quote doubled, and its values differ from Ana Silva's except the
    // fixed 2.00.
    EXPECT_EQ(labanswers::answerKeyCsv(lab, {QStringLiteral("Ana Silva"), QStringLiteral("Silva, \"Ana\"")}),
              QByteArray("name,metal_1_eV,metal_2_eV,metal_3_eV\r\nAna Silva,2.34,2.00,2.16\r\n"
                         "\"Silva, \"\"Ana\"\"\",1.85,2.00,2.33\r\n"));
}

// Apart from the one patched pair, the test expects the writer to give back this text byte for
// byte plus a final newline, so key order, spacing and indentation here are part of the check.
const char* const exampleLab = R"({
  "lumetraLab": 1,
  "title": "Unknown metals, class 11B",
  "instructions": "Find the work function of each unknown metal to within 0.05 eV.",
  "seed": "kestrel-7391",
  "unknownMetals": [[1.2, 2.4], [2.0, 2.0], [1.5, 2.5]],
  "keepUnknownMetals": true,
  "hide": ["frequency", "energy", "photoelectrons", "energyDiagram", "fit"]
})";

TEST(LabFile, ReadsTheExampleAndWritesItBack)
{
    const labfile::Read read = labfile::read(exampleLab);
    ASSERT_TRUE(read.ok()) << read.problem.toStdString();
    EXPECT_EQ(read.lab.title, QStringLiteral("Unknown metals, class 11B"));
    EXPECT_EQ(read.lab.unknownMetals[0], (Lab::Range{1.2, 2.4}));
    EXPECT_TRUE(read.lab.keepUnknownMetals);
    // The five listed hide words give 31, the value with the five lowest bits set.
    EXPECT_EQ(read.lab.hide, 31u);
    QByteArray written = labfile::write(read.lab);
    // The writer prints the whole-number pair as [2, 2], so it is patched back to the file's
    // spelling before the comparison.
    EXPECT_EQ(written.replace("[2, 2]", "[2.0, 2.0]").replace("[1.5, 2.5]]", "[1.5, 2.5]]"),
              QByteArray(exampleLab) + '\n');
    // A file with only the required fields; the omitted keepUnknownMetals and hide must read as
    // false and 0.
    const labfile::Read minimal = labfile::read(
        R"({"lumetraLab":1,"title":"T","seed":"s","unknownMetals":[[0,10],[0,0],[10,10]]})");
    ASSERT_TRUE(minimal.ok());
    EXPECT_FALSE(minimal.lab.keepUnknownMetals);
    EXPECT_EQ(minimal.lab.hide, 0u);
    EXPECT_EQ(labfile::read(labfile::write(minimal.lab)).lab, minimal.lab);
    // Qt's reader drops a byte-order mark that opens a string unless it is escaped.
    Lab marked = minimal.lab;
    // The 9 keeps the title non-empty if the mark is lost, so a dropped mark shows up as an
    // unequal lab rather than a refused file.
    marked.title = QStringLiteral("\uFEFF9");
    EXPECT_EQ(labfile::read(labfile::write(marked)).lab, marked);
}

TEST(LabFile, RefusesWithTheFieldAtFault)
{
    // The three required fields after lumetraLab, valid on their own, so each row below breaks
    // exactly one thing.
    const QByteArray good = R"("title":"T","seed":"s","unknownMetals":[[1,2],[1,2],[1,2]])";
    const struct
    {
        QByteArray json;
        const char* problem;
    } table[] = {
        {"{\n\"lumetraLab\": 1,\n\"title\": \"T\"\n\"seed\": 1}", "line 4 is not valid JSON"},
        {"", "line 1 is not valid JSON"},
        {"[1]", "no JSON object"},
        {"{\"title\":\"T\"}", "no field \"lumetraLab\""},
        {"{\"lumetraLab\":2," + good + "}", "\"lumetraLab\" must be the number 1"},
        {"{\"lumetraLab\":\"1\"," + good + "}", "\"lumetraLab\" must be the number 1"},
        {"{\"lumetraLab\":1," + good + ",\"colour\":3}", "\"colour\" is not known"},
        {R"({"lumetraLab":1,"seed":"s","unknownMetals":[[1,2],[1,2],[1,2]]})", "no field \"title\""},
        {R"({"lumetraLab":1,"title":"","seed":"s","unknownMetals":[[1,2],[1,2],[1,2]]})",
         "\"title\" must be a text that is not empty"},
        {R"({"lumetraLab":1,"title":"T","instructions":3,"seed":"s","unknownMetals":[[1,2],[1,2],[1,2]]})",
         "\"instructions\" must be a text"},
        {R"({"lumetraLab":1,"title":"T","seed":"","unknownMetals":[[1,2],[1,2],[1,2]]})", "\"seed\" must be"},
        {R"({"lumetraLab":1,"title":"T","seed":"s"})", "no field \"unknownMetals\""},
        {R"({"lumetraLab":1,"title":"T","seed":"s","unknownMetals":[[1,2],[1,2]]})",
         "\"unknownMetals\" must be three pairs"},
        {R"({"lumetraLab":1,"title":"T","seed":"s","unknownMetals":[[1,2],[1,"2"],[1,2]]})",
         "\"unknownMetals\" must be three pairs"},
        {R"({"lumetraLab":1,"title":"T","seed":"s","unknownMetals":[[1,2],[1,2],[1,2,3]]})",
         "\"unknownMetals\" must be three pairs"},
        {R"({"lumetraLab":1,"title":"T","seed":"s","unknownMetals":[[1,2],[-0.1,2],[1,2]]})",
         "unknown metal 2 a range outside 0 to 10 eV: -0.1 to 2"},
        {R"({"lumetraLab":1,"title":"T","seed":"s","unknownMetals":[[1,2],[1,2],[1,10.5]]})",
         "unknown metal 3 a range outside 0 to 10 eV"},
        {R"({"lumetraLab":1,"title":"T","seed":"s","unknownMetals":[[2.5,2],[1,2],[1,2]]})",
         "unknown metal 1 an upper end below the lower: 2.5 to 2"},
        {R"({"lumetraLab":1,"title":"T","seed":"s","unknownMetals":[[1,1e999],[1,2],[1,2]]})",
         "line 1 is not valid JSON"},
        {"{\"lumetraLab\":1," + good + ",\"keepUnknownMetals\":1}", "\"keepUnknownMetals\" must be true or false"},
        {"{\"lumetraLab\":1," + good + ",\"hide\":[\"wavelength\"]}", "\"hide\" must be a list of words"},
        {"{\"lumetraLab\":1," + good + ",\"hide\":\"fit\"}", "\"hide\" must be a list of words"},
    };
    for (const auto& row : table) {
        const labfile::Read read = labfile::read(row.json);
        EXPECT_FALSE(read.ok()) << row.json.toStdString();
        EXPECT_TRUE(read.problem.contains(QString::fromUtf8(row.problem)))
            << read.problem.toStdString() << " lacks " << row.problem;
        // A refused file must leave the whole lab at its defaults, with no field filled in before
        // the fault was found.
        EXPECT_EQ(read.lab, Lab());
    }
    EXPECT_TRUE(labfile::read("\xEF\xBB\xBF{\"lumetraLab\":1," + good + "}").ok()); // an editor's byte-order mark
}

} // namespace
