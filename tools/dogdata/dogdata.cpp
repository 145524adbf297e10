// woofmere-dogdata: writes and checks the content of the dogs' screens.
//
//   woofmere-dogdata write --plan FILE --remarks FILE --font FILE --content DIR
//   woofmere-dogdata check --plan FILE --font FILE --content DIR [--game DIR]
//
// `write` makes data/dogs.dat, the jigsaw files data/PuzzleLevels/*.dat,
// txt/eng/dogNames.txt and txt/eng/dogs.txt from the dog table the image
// generator draws from (tools/artgen/dog_table.h), the campaign plan and the
// owners' remarks (remarks.txt). Its output is committed under content/.
//
// `check` reads those files back through the game's own readers and proves
// what the screens rely on: one dog per stage starting at the stage's first
// level, jigsaws with as many pieces as the stage's levels hand out, every
// piece listed once, neighbours on both sides, remarks at the visits that
// show them and short enough for their boxes; with --game, also that every
// picture is there in its size, with alpha, and that each won dog's card has
// exactly the empty card's outline (the gallery's hover shape).
#include "../artgen/dog_table.h"

#include "data/DataFile.h"
#include "campaign/PuzzleLevel.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace artgen;

namespace {

struct Stage {
    int first = 0, last = 0, pieces = 0;
};

// The stages of the campaign plan, in dog order.
std::vector<Stage> readPlan(const fs::path& plan)
{
    // Only lines whose first word is "stage" are read, in the form "stage DOG FIRST-LAST PIECES".
    // Other lines are skipped silently, and any text after the piece count is ignored. For
    // example, "stage 3 12-18 9" gives dog 3 the levels 12 to 18 with 9 pieces.
    std::ifstream in(plan);
    if (!in)
        throw std::runtime_error("cannot read " + plan.string());
    std::map<int, Stage> stages;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string word, range;
        int dog = 0;
        Stage s;
        if (!(ls >> word) || word != "stage")
            continue;
        char dash = 0;
        if (!(ls >> dog >> range >> s.pieces))
            throw std::runtime_error("bad stage line in " + plan.string() + ": " + line);
        std::istringstream rs(range);
        if (!(rs >> s.first >> dash >> s.last) || dash != '-')
            throw std::runtime_error("bad level range in " + plan.string() + ": " + line);
        // The map is keyed by dog number, so a repeated dog number replaces the stage read
        // earlier.
        stages[dog] = s;
    }
    std::vector<Stage> out;
    // Dog numbers must run from 1 to N without gaps. With stages for dogs 1, 2 and 4 the map holds
    // three entries, so dog 3 is looked up, is missing, and the plan is rejected.
    for (int d = 1; d <= int(stages.size()); ++d) {
        if (!stages.count(d))
            throw std::runtime_error("the plan has no stage " + std::to_string(d));
        out.push_back(stages[d]);
    }
    return out;
}

struct Remark {
    int dog = 0;
    // True when the line came after a "finish" marker. write then shows it at the level after the
    // stage's last; otherwise it goes at the stage's first level.
    bool finish = false;
    // True for "dog: " lines and false for "owner: " lines; it picks both the speaker and the box.
    bool byDog = false;
    std::string text;
};

// The file is a run of "dog N" headers, optional "start" and "finish" markers, and "owner: " or
// "dog: " lines. Each header resets the marker to start. An unknown line, or a remark while the
// current dog is outside 1..kDogCount, throws with the file name and line number.
std::vector<Remark> readRemarks(const fs::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<Remark> out;
    std::string line;
    int dog = 0, lineNo = 0;
    bool finish = false;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#')
            continue;
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(file.string() + ":" + std::to_string(lineNo) + ": " + why);
        };
        if (line.rfind("dog ", 0) == 0) {
            dog = std::atoi(line.c_str() + 4);
            finish = false;
        } else if (line == "start" || line == "finish") {
            finish = line == "finish";
        } else if (line.rfind("owner: ", 0) == 0 || line.rfind("dog: ", 0) == 0) {
            if (dog < 1 || dog > kDogCount)
                fail("a remark before any dog");
            // The text starts after the first ": ", so "owner: Hi: there" keeps "Hi: there".
            Remark r{dog, finish, line[0] == 'd', line.substr(line.find(": ") + 2)};
            // Bytes below 32 (tabs included) and above 126 are refused, along with double quotes.
            // check later demands plain ASCII in txt/eng/dogs.txt.
            for (const unsigned char ch : r.text)
                if (ch < 32 || ch > 126 || ch == '"')
                    fail("use plain ASCII without double quotes in remarks");
            out.push_back(r);
        } else {
            fail("unknown line");
        }
    }
    return out;
}

// Text measured as the dress-up screen sets it: Bookman at 20 px, wrapped
// at the box's width less 40.
class Measure {
public:
    // The font is loaded through FreeType and handed to cairo on a 4 by 4 surface that is never
    // drawn on; the context serves only to measure text at size 20. A FreeType failure throws
    // before any cairo object exists.
    explicit Measure(const fs::path& font)
    {
        if (FT_Init_FreeType(&lib_) != 0 || FT_New_Face(lib_, font.c_str(), 0, &face_) != 0)
            throw std::runtime_error("cannot load font " + font.string());
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
        cr_ = cairo_create(surface_);
        ff_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
        cairo_set_font_face(cr_, ff_);
        cairo_set_font_size(cr_, 20);
        cairo_font_extents_t fe;
        cairo_font_extents(cr_, &fe);
        // lineHeight takes the font's own height at size 20, replacing the default of 24.
        lineHeight = fe.height;
    }
    ~Measure()
    {
        // Objects are released in reverse order of creation: the context before its surface, and
        // the FreeType face and library only after the cairo font face that wraps them.
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
        cairo_font_face_destroy(ff_);
        FT_Done_Face(face_);
        FT_Done_FreeType(lib_);
    }
    // Uses the pen advance rather than the ink box, so the spaces between words count toward the
    // width.
    double width(const std::string& s)
    {
        cairo_text_extents_t te;
        cairo_text_extents(cr_, s.c_str(), &te);
        return te.x_advance;
    }
    // Lines after greedy word wrapping; 0 when a single word is too wide.
    int lines(const std::string& text, double wrap)
    {
        // Each word is tried on the current line; when the joined line would pass wrap, that line
        // is closed and the word opens a new one. With wrap 100, words 40 wide and a space of 5,
        // "a b c" gives "a b" at 85, then "a b c" at 130 closes it, so the result is 2. An empty
        // text gives 0.
        std::istringstream ws(text);
        std::string word, line;
        int n = 0;
        while (ws >> word) {
            if (width(word) > wrap)
                return 0;
            const std::string tryLine = line.empty() ? word : line + " " + word;
            if (width(tryLine) > wrap) {
                ++n;
                line = word;
            } else {
                line = tryLine;
            }
        }
        return n + (line.empty() ? 0 : 1);
    }
    double lineHeight = 24;

private:
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    cairo_font_face_t* ff_ = nullptr;
};

// Speech boxes. The owner's box opens under the owner's figure and right of
// the dog (the screen's default box would hide the dog's head); the dog's
// words sit in a box over the dog, left of the owner.
constexpr int kOwnerBoxX = 424, kOwnerBoxY = 412, kOwnerBoxW = 400;
constexpr int kDogBoxX = 36, kDogBoxY = 64, kDogBoxW = 360;
// Only check enforces this cap; write sizes each box to however many lines its text takes.
constexpr int kMaxLines = 4;

// The height is 40 plus the wrapped lines plus 18, rounded, and never below 100. With lineHeight
// 24, three lines give 40 + 72 + 18 = 130, while one line gives 82, which is raised to 100. The
// extra 18 leaves slack over check's test of 40 + lines x lineHeight. A word that is too wide
// yields 0 lines and a height of 100, and check reports it.
int boxHeight(Measure& m, const std::string& text, int width)
{
    const int n = m.lines(text, width - 40);
    return std::max(100, int(40 + n * m.lineHeight + 18 + 0.5));
}

// Missing parent folders are created first. The stream is tested only after writing, so a failed
// open and a failed write both throw.
void writeFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string pieceImage(int dog, int k)
{
    return "gfx/puzzles/dog-" + std::to_string(dog) + "/piece-" + std::to_string(k) + ".png";
}

// The same string is the file written under --content and the puzzleLevel value stored in
// dogs.dat, so the two match.
std::string jigsawFile(int dog) { return "data/PuzzleLevels/puzzleLevel-" + std::to_string(dog) + ".dat"; }

// Grid neighbours of piece k (1-based, row by row), in id order.
std::vector<int> neighbours(int dog, int k)
{
    // Pieces are numbered row by row from 1, so piece k sits at row (k-1)/cols and column
    // (k-1)%cols. In a 3 by 4 grid, piece 6 is at row 1, column 1 and gets 2, 5, 7 and 10, while
    // corner piece 1 gets only 2 and 5.
    const int rows = dogEntry(dog).rows, cols = dogEntry(dog).cols;
    const int r = (k - 1) / cols, c = (k - 1) % cols;
    std::vector<int> out;
    if (r > 0)
        out.push_back(k - cols);
    if (c > 0)
        out.push_back(k - 1);
    if (c + 1 < cols)
        out.push_back(k + 1);
    if (r + 1 < rows)
        out.push_back(k + cols);
    return out;
}

// The jigsaw board's top-left on the jigsaw screen.
constexpr int kBoardX = 262, kBoardY = 134;

// The output uses the game's data-file syntax: a puzzles block holding the board origin st, the
// piece count i and one block p1..pn per piece. A puzzlesAndGroups block follows, listing each
// piece once as a lone PUZZLE entry.
std::string jigsawText(int dog)
{
    const int n = jigsawPieces(dog), cols = dogEntry(dog).cols;
    const int cw = jigsawCellW(dog), ch = jigsawCellH(dog), m = jigsawMargin(dog);
    std::ostringstream o;
    o << "puzzles {\n\tst = " << kBoardX << ", " << kBoardY << "\n\ti = " << n << "\n";
    for (int k = 1; k <= n; ++k) {
        const int r = (k - 1) / cols, c = (k - 1) % cols;
        // The offset is the cell's corner less the margin. With a cell 80 wide and a margin of 12,
        // column 2 gives dx = 160 - 12 = 148.
        const int dx = c * cw - m, dy = r * ch - m;
        std::string ns;
        for (int q : neighbours(dog, k))
            ns += (ns.empty() ? "" : " ") + std::to_string(q);
        // sasiedzi holds the neighbour ids as one space-separated string, such as "2 5 7 10".
        o << "\tp" << k << " {\n"
          << "\t\tid = " << k << "\n"
          << "\t\timg = \"" << pieceImage(dog, k) << "\"\n"
          << "\t\tddim = " << dx << ", " << dy << "\n"
          << "\t\tsasiedzi = \"" << ns << "\"\n"
          // where the piece lies when solved; a new stage shuffles them anyway
          << "\t\tdim = " << kBoardX + 10 + dx << ", " << kBoardY + 10 + dy << "\n"
          << "\t\tactive = 0\n"
          << "\t}\n";
    }
    o << "\tpuzzlesAndGroups {\n\t\ti = " << n << "\n";
    for (int k = 1; k <= n; ++k)
        o << "\t\tpog" << k << " {\n\t\t\ttyp = \"PUZZLE\"\n\t\t\tid = " << k << "\n\t\t\ta = 0\n\t\t}\n";
    o << "\t}\n}\n";
    return o.str();
}

int write(const std::vector<Stage>& stages, const std::vector<Remark>& remarks, Measure& m, const fs::path& content)
{
    // A stage count that differs from the dog table fails before any file is written.
    if (int(stages.size()) != kDogCount)
        throw std::runtime_error("the plan has " + std::to_string(stages.size()) + " stages for " + std::to_string(kDogCount) + " dogs");
    std::string names, lines;
    int lineNo = 0;
    std::ostringstream dat;
    dat << "dogs {\n\ti = " << kDogCount << "\n";
    for (int d = 1; d <= kDogCount; ++d) {
        const DogEntry& e = dogEntry(d);
        const Stage& s = stages[d - 1];
        // A mismatch throws mid-loop. Jigsaw files of earlier dogs are then already on disk, while
        // dogs.dat and the two text files, written after the loop, are not.
        if (s.pieces != jigsawPieces(d))
            throw std::runtime_error("stage " + std::to_string(d) + " hands out " + std::to_string(s.pieces) + " pieces; dog " +
                                     std::to_string(d) + "'s jigsaw is cut into " + std::to_string(jigsawPieces(d)));
        names += std::string(e.name) + "\n";
        std::vector<std::string> entries;
        for (const Remark& r : remarks) {
            if (r.dog != d)
                continue;
            lines += r.text + "\n";
            ++lineNo;
            // A finish remark goes to the level after the stage's last, so a stage of 12-18 puts
            // it at 19; start remarks go to 12. check accepts only these two levels.
            const int level = r.finish ? s.last + 1 : s.first;
            // lineNo counts across all dogs, so dog 2's first remark, following five of dog 1's,
            // gets TEXT:6.
            std::string entry = "LEVEL:" + std::to_string(level) + "|TEXT:" + std::to_string(lineNo);
            // byDog picks WHO:2, otherwise WHO:1, and the matching fixed box. Only the height
            // varies, measured from the text.
            if (r.byDog)
                entry += "|WHO:2|X:" + std::to_string(kDogBoxX) + "|Y:" + std::to_string(kDogBoxY) + "|WIDTH:" +
                         std::to_string(kDogBoxW) + "|HEIGHT:" + std::to_string(boxHeight(m, r.text, kDogBoxW));
            else
                entry += "|WHO:1|X:" + std::to_string(kOwnerBoxX) + "|Y:" + std::to_string(kOwnerBoxY) + "|WIDTH:" +
                         std::to_string(kOwnerBoxW) + "|HEIGHT:" + std::to_string(boxHeight(m, r.text, kOwnerBoxW));
            entries.push_back(entry);
        }
        const std::string n = std::to_string(d);
        dat << "\tdog" << n << " {\n"
            << "\t\tid = " << n << "\n"
            << "\t\tname = " << n << "\n"
            << "\t\turl0 = \"gfx/dogs/dog-" << n << ".png\"\n"
            << "\t\turl1 = \"gfx/dogs/dog-" << n << "-dressed.png\"\n"
            << "\t\tscore = 0, 0, 0\n"
            << "\t\tstartowyLevel = " << s.first << "\n"
            << "\t\tpuzzleLevel = \"" << jigsawFile(d) << "\"\n"
            << "\t\towner = " << e.owner << "\n"
            << "\t\townerImg = \"gfx/dogs/owner-" << n << ".png\"\n"
            << "\t\temptyImg = \"gfx/dogs/card.png\"\n"
            << "\t\tsmallImg = \"gfx/dogs/small-" << n << ".png\"\n"
            << "\t\timgXY = " << e.galleryX << ", " << e.galleryY << ", " << e.galleryRot << "\n"
            << "\t\ttxts = " << entries.size() << "\n";
        for (size_t j = 0; j < entries.size(); ++j)
            dat << "\t\ttxt" << j + 1 << " = \"" << entries[j] << "\"\n";
        dat << "\t}\n";
        writeFile(content / jigsawFile(d), jigsawText(d));
    }
    dat << "}\n";
    writeFile(content / "data/dogs.dat", dat.str());
    writeFile(content / "txt/eng/dogNames.txt", names);
    writeFile(content / "txt/eng/dogs.txt", lines);
    std::printf("wrote %d dogs, %d jigsaws and %d remarks\n", kDogCount, kDogCount, lineNo);
    return 0;
}

// ---- checking ----------------------------------------------------------------

struct Problems {
    // Problems are collected rather than thrown, so a single run reports every mismatch.
    std::vector<std::string> list;
    void add(const std::string& s) { list.push_back(s); }
};

// Reads the whole file and notes, without stopping, a missing final newline and the first byte
// that is a carriage return or outside printable ASCII (newline and tab excepted). A missing file
// yields no lines, so later lookups by line number fail their range tests.
std::vector<std::string> textLines(const fs::path& p, Problems& pr)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        pr.add(p.string() + " is missing");
        return {};
    }
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (all.empty() || all.back() != '\n')
        pr.add(p.string() + " does not end with a newline");
    for (const unsigned char c : all)
        if (c == '\r' || (c != '\n' && c != '\t' && (c < 32 || c > 126))) {
            pr.add(p.string() + " has a character that is not plain ASCII");
            break;
        }
    std::vector<std::string> out;
    std::istringstream ls(all);
    std::string line;
    while (std::getline(ls, line))
        out.push_back(line);
    return out;
}

// The decoded picture: its size, whether the file itself carried alpha, and its pixels as 8-bit
// RGBA at four bytes each.
struct Png {
    int w = 0, h = 0;
    bool alpha = false;
    std::vector<unsigned char> rgba;
};

// Uses libpng's simplified API. The alpha flag is read from the file's own format before the
// format is switched to RGBA, because the converted pixels always have four channels. Returns
// false when the file cannot be opened, is not a PNG, or fails to decode.
bool readPng(const fs::path& p, Png& out)
{
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, p.c_str()))
        return false;
    out.w = int(img.width);
    out.h = int(img.height);
    out.alpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    img.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(img));
    return png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

// Reports, for one file: a size other than w by h, missing alpha, and the first fully opaque pixel
// with all three colours zero. keep receives the decoded picture even when those tests fail, but
// is left untouched when the file cannot be read.
void checkImage(const fs::path& game, const std::string& rel, int w, int h, Problems& pr, Png* keep = nullptr)
{
    Png png;
    if (!readPng(game / rel, png)) {
        pr.add(rel + " is missing or not a PNG");
        return;
    }
    if (png.w != w || png.h != h)
        pr.add(rel + " is " + std::to_string(png.w) + " x " + std::to_string(png.h) + ", not " + std::to_string(w) + " x " +
               std::to_string(h));
    if (!png.alpha)
        pr.add(rel + " has no alpha channel");
    for (size_t i = 0; i + 3 < png.rgba.size(); i += 4)
        if (png.rgba[i + 3] == 255 && png.rgba[i + 1] == 0 && png.rgba[i + 2] == 0 && (png.rgba[i] == 0)) {
            pr.add(rel + " has opaque pure black, which masked drawing treats as a hole");
            break;
        }
    if (keep)
        *keep = std::move(png);
}

// Splits an entry on '|' and maps each key before the first colon to the integer after it, so
// "LEVEL:19|TEXT:6|WHO:1" gives LEVEL 19, TEXT 6 and WHO 1. Parts without a colon are skipped, a
// non-numeric value reads as 0, and a repeated key keeps its last value.
std::map<std::string, int> remarkPieces(const std::string& entry)
{
    std::map<std::string, int> out;
    std::istringstream ps(entry);
    std::string piece;
    while (std::getline(ps, piece, '|')) {
        const auto colon = piece.find(':');
        if (colon == std::string::npos)
            continue;
        out[piece.substr(0, colon)] = std::atoi(piece.c_str() + colon + 1);
    }
    return out;
}

// For each dog present in both dogs.dat and the plan, checks its entry against its stage and its
// remarks against dogs.txt and the measured boxes. It then checks the jigsaw as loadPuzzleLevel
// reads it and, given a game folder, the pictures. Returns 0 when no problem was found and 1
// otherwise.
int check(const std::vector<Stage>& stages, Measure& m, const fs::path& content, const fs::path& game)
{
    Problems pr;
    const std::string root = content.string() + "/";
    const auto names = textLines(content / "txt/eng/dogNames.txt", pr);
    const auto lines = textLines(content / "txt/eng/dogs.txt", pr);
    // Read only for its newline and ASCII tests; the lines themselves are discarded.
    textLines(content / "data/dogs.dat", pr);
    auto dogs = loadDataFile(root + "data/dogs.dat");
    auto list2 = loadDataFile(root + "data/puzzlelist2.dat");
    const int n = int(dogs->getFloat("dogs::i"));
    if (n != int(stages.size()))
        pr.add("data/dogs.dat has " + std::to_string(n) + " dogs for " + std::to_string(stages.size()) + " stages");
    // Gallery positions seen so far; two dogs with the same x and y count as one card on top of
    // another.
    std::set<std::pair<int, int>> pins;
    // Without a game folder the card stays empty, which later turns off the outline comparison.
    Png card;
    if (!game.empty())
        checkImage(game, "gfx/dogs/card.png", kCardW, kCardH, pr, &card);
    int remarks = 0;
    // The loop stops at the shorter of the two counts; a mismatch between them was reported just
    // above.
    for (int d = 1; d <= n && d <= int(stages.size()); ++d) {
        const std::string g = "dogs::dog" + std::to_string(d) + "::";
        const std::string who = "dog " + std::to_string(d) + ": ";
        const Stage& s = stages[d - 1];
        if (int(dogs->getFloat(g + "id")) != d)
            pr.add(who + "its id is not its stage");
        const int nameLine = int(dogs->getFloat(g + "name"));
        if (nameLine < 1 || nameLine > int(names.size()))
            pr.add(who + "name line " + std::to_string(nameLine) + " is not in txt/eng/dogNames.txt");
        if (int(dogs->getFloat(g + "startowyLevel")) != s.first)
            pr.add(who + "starts at level " + dogs->getString(g + "startowyLevel") + ", its stage at " + std::to_string(s.first));
        const int owner = int(dogs->getFloat(g + "owner"));
        if (owner != 0 && owner != 1)
            pr.add(who + "owner must be 0 (boy) or 1 (girl)");
        // imgXY holds three values read by index: x, y and a rotation. With x 100 and y 50, the
        // bounds test sees the card spanning 36..164 across and 32..182 down.
        const int x = int(dogs->getFloat(g + "imgXY", 0)), y = int(dogs->getFloat(g + "imgXY", 1)), rot = int(dogs->getFloat(g + "imgXY", 2));
        // the card hangs from its pin at (64, 18) and must stay left of the sash
        if (x - 64 < 0 || x + 64 > 870 || y - 18 < 0 || y + 132 > 768 || rot < -8 || rot > 8)
            pr.add(who + "gallery card at " + std::to_string(x) + ", " + std::to_string(y) + " leaves the board");
        if (!pins.insert({x, y}).second)
            pr.add(who + "gallery card on top of another one");

        // remarks: at the stage's first visit or the visit after its jigsaw
        const int txts = int(dogs->getFloat(g + "txts"));
        // Counts of remarks at the stage's first level and at the level after its last.
        int atStart = 0, atFinish = 0;
        for (int j = 1; j <= txts; ++j) {
            const std::string entry = dogs->getString(g + "txt" + std::to_string(j));
            auto p = remarkPieces(entry);
            ++remarks;
            // operator[] inserts a missing key as 0, so an entry without LEVEL counts as level 0
            // and is reported as shown at no visit.
            const int level = p["LEVEL"], text = p["TEXT"];
            atStart += level == s.first;
            atFinish += level == s.last + 1;
            if (level != s.first && level != s.last + 1)
                pr.add(who + "remark " + std::to_string(j) + " at level " + std::to_string(level) + " is shown at no visit of its stage");
            if (text < 1 || text > int(lines.size())) {
                pr.add(who + "remark " + std::to_string(j) + " names line " + std::to_string(text) + " beyond txt/eng/dogs.txt");
                continue;
            }
            // Any missing WIDTH, HEIGHT, X or Y falls back to these fixed values before measuring.
            const int width = p.count("WIDTH") ? p["WIDTH"] : 400, height = p.count("HEIGHT") ? p["HEIGHT"] : 200;
            const int bx = p.count("X") ? p["X"] : 312, by = p.count("Y") ? p["Y"] : 264;
            const int used = m.lines(lines[text - 1], width - 40);
            // A remark fits when it wraps to 1..kMaxLines lines and 40 plus those lines' height
            // stays within the box height. A word wider than the wrap width makes used 0 and
            // fails.
            if (used == 0 || used > kMaxLines || 40 + used * m.lineHeight > height)
                pr.add(who + "remark " + std::to_string(j) + " does not fit its box: \"" + lines[text - 1] + "\"");
            if (bx < 0 || by < 0 || bx + width > 1024 || by + height > 768)
                pr.add(who + "remark " + std::to_string(j) + " box leaves the screen");
        }
        // The bounds are inclusive, so 1 remark at the start or 4 after the jigsaw fails.
        if (atStart < 2 || atStart > 4 || atFinish < 2 || atFinish > 3)
            pr.add(who + std::to_string(atStart) + " remarks at the stage's start and " + std::to_string(atFinish) +
                   " after its jigsaw (want 2-4 and 2-3)");

        // the jigsaw, read by the game's own loader
        const std::string jig = dogs->getString(g + "puzzleLevel");
        if (!fs::exists(content / jig)) {
            pr.add(who + "jigsaw " + jig + " is missing");
            // A missing jigsaw skips the rest of this dog, including its picture checks.
            continue;
        }
        textLines(content / jig, pr);
        auto raw = loadDataFile(root + jig);
        auto level = loadPuzzleLevel(root + jig, 0, false);
        const int pieces = int(level->allPuzzles.size());
        // The piece count data/puzzlelist2.dat gives for the stage's last level must equal both
        // the plan's count and the pieces actually in the file.
        const int unlocked = int(list2->getFloat("puzzles::level" + std::to_string(s.last)));
        if (pieces != s.pieces || pieces != unlocked)
            pr.add(who + "jigsaw has " + std::to_string(pieces) + " pieces; the plan gives " + std::to_string(s.pieces) +
                   " and data/puzzlelist2.dat unlocks " + std::to_string(unlocked) + " by level " + std::to_string(s.last));
        if (pieces > 42)
            pr.add(who + "jigsaw has more than 42 pieces");
        // The raw count in puzzlesAndGroups and the loader's arranged pieces must both equal the
        // number of pieces read.
        if (int(raw->getFloat("puzzles::puzzlesAndGroups::i")) != pieces || int(level->puzzles.size()) != pieces)
            pr.add(who + "the jigsaw's arrangement does not list every piece once");
        std::set<int> ids;
        std::map<int, std::set<int>> near;
        int pw = -1, ph = -1;
        // Collects the ids and turns each neighbour string into a set. With a game folder it also
        // decodes every piece image, taking the first piece's size as the reference for the rest;
        // if that image cannot be read, the reference becomes 0 by 0.
        for (const auto& piece : level->allPuzzles) {
            if (!ids.insert(piece->id).second)
                pr.add(who + "piece id " + std::to_string(piece->id) + " is used twice");
            std::istringstream ns(piece->neighbourIds);
            int q = 0;
            while (ns >> q)
                near[piece->id].insert(q);
            if (!game.empty()) {
                Png png;
                checkImage(game, piece->imgUrl, jigsawPieceW(d), jigsawPieceH(d), pr, &png);
                if (pw < 0) {
                    pw = png.w;
                    ph = png.h;
                } else if (png.w != pw || png.h != ph) {
                    pr.add(who + piece->imgUrl + " differs in size from the first piece");
                }
            }
        }
        // Every listed neighbour must be another existing piece and must list this piece back: if
        // 3 lists 4, then 4 must list 3.
        for (const auto& [a, set] : near)
            for (int b : set) {
                if (!ids.count(b) || a == b)
                    pr.add(who + "piece " + std::to_string(a) + " names a neighbour " + std::to_string(b) + " that is not there");
                else if (!near[b].count(a))
                    pr.add(who + "piece " + std::to_string(a) + " lists " + std::to_string(b) + " but not the other way round");
            }
        // neighbours sit one cell apart in the solved picture
        for (const auto& a : level->allPuzzles)
            for (int bid : near[a->id]) {
                auto b = level->getPuzzleById(bid);
                if (!b)
                    continue;
                // A neighbour pair passes only when their ddim differs by exactly one cell width
                // with the same y, or one cell height with the same x. Ids missing from the level
                // were reported above and are skipped here.
                const int dx = int(std::abs(a->dDim.x - b->dDim.x)), dy = int(std::abs(a->dDim.y - b->dDim.y));
                if (!((dx == jigsawCellW(d) && dy == 0) || (dx == 0 && dy == jigsawCellH(d))))
                    pr.add(who + "pieces " + std::to_string(a->id) + " and " + std::to_string(bid) + " are neighbours but not one cell apart");
            }

        if (!game.empty()) {
            checkImage(game, dogs->getString(g + "url0"), dogWidth(d), dogHeight(d), pr);
            checkImage(game, dogs->getString(g + "url1"), dogWidth(d), dogHeight(d), pr);
            checkImage(game, dogs->getString(g + "ownerImg"), kOwnerW, kOwnerH, pr);
            Png small;
            checkImage(game, dogs->getString(g + "smallImg"), kCardW, kCardH, pr, &small);
            if (dogs->getString(g + "emptyImg") != "gfx/dogs/card.png")
                pr.add(who + "has a card of its own; the gallery's cards share gfx/dogs/card.png");
            // Only the alpha bytes are compared, and only when both buffers have the same length;
            // an unreadable picture was reported by checkImage and skips this test.
            if (small.rgba.size() == card.rgba.size())
                for (size_t i = 3; i < card.rgba.size(); i += 4)
                    if (small.rgba[i] != card.rgba[i]) {
                        pr.add(who + "its portrait card's outline differs from the empty card's");
                        break;
                    }
        }
    }
    // Problems go to stderr, one per line; the summary line is printed only when there are none.
    for (const auto& p : pr.list)
        std::fprintf(stderr, "dog data: %s\n", p.c_str());
    if (pr.list.empty())
        std::printf("dog data: %d dogs, %d jigsaws, %d remarks: all consistent\n", n, n, remarks);
    return pr.list.empty() ? 0 : 1;
}

} // namespace

// Exit codes are 2 for a bad command line, 1 for a thrown error or found problems, and 0
// otherwise. check ignores --remarks and runs picture checks only with --game.
int main(int argc, char** argv)
{
    const char* usage = "usage: woofmere-dogdata write|check --plan FILE --font FILE --content DIR [--remarks FILE] [--game DIR]";
    if (argc < 2) {
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    }
    const std::string cmd = argv[1];
    std::map<std::string, std::string> opt;
    // Options are read as flag-value pairs from argv[2] on. A trailing flag without a value is
    // dropped, a repeated flag keeps its last value, and unknown flags are accepted unused.
    for (int i = 2; i + 1 < argc; i += 2)
        opt[argv[i]] = argv[i + 1];
    if ((cmd != "write" && cmd != "check") || !opt.count("--plan") || !opt.count("--font") || !opt.count("--content") ||
        (cmd == "write" && !opt.count("--remarks"))) {
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    }
    try {
        const auto stages = readPlan(opt["--plan"]);
        // The font is loaded for both commands, since both measure text; readRemarks runs only for
        // write.
        Measure m(opt["--font"]);
        if (cmd == "write")
            return write(stages, readRemarks(opt["--remarks"]), m, opt["--content"]);
        return check(stages, m, opt["--content"], opt.count("--game") ? fs::path(opt["--game"]) : fs::path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "woofmere-dogdata: %s\n", e.what());
        return 1;
    }
}
