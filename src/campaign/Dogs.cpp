/*
 * Reads the dog catalogue from a data file into shared Dog records, then loads their pictures in a
 * second pass. setup fills each dog from the keys under dogs::dogN::. Names and remark texts come
 * by line number from two text files, and OwnerRemark::interpret parses each remark entry.
 * loadPictures must follow setup, because it reads only the paths that setup stored. The
 * file-local helpers turn damaged numbers into skips or zeros rather than huge values, and
 * dogCatalog() hands every caller the same catalogue.
 */
#include "campaign/Dogs.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/FrameClock.h"
#include "core/ImageLoad.h"
#include "data/DataFile.h"
#include "data/StringSplit.h"
#include "data/Txt.h"

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A whole number at the start of text; false when there is none, so a
// typing slip in the catalogue cannot pass for a zero.
bool readInt(const std::string& text, int& out) {
  const std::string t = trimBlanks(text);
  // The optional sign is skipped only to check that a digit follows it: "x5" and "-" are rejected,
  // while "-7" and "+3" go on to dataToInt.
  size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
  const long long v = dataToInt(t);
  // A box or level far outside the screen is a damaged entry, not a place.
  if (v < -100000 || v > 100000) return false;
  out = int(v);
  return true;
}

// Catalogue numbers are written as floats and truncated toward zero.
int number(const DataFile& f, const std::string& key, int index = 0) {
  const double v = f.getFloat(key, index);
  // A NaN, an infinity or a magnitude of a billion or more reads as 0; otherwise 2.9 gives 2 and
  // -2.9 gives -2.
  return std::isfinite(v) && std::fabs(v) < 1e9 ? int(v) : 0;
}

plat::ImagePtr picture(const std::string& path, int flags = plat::kDefaultImageFlags) {
  return path.empty() ? nullptr : loadImageSafe(path, flags);
}

void handleAt(const plat::ImagePtr& img, float x, float y) {
  if (img) img->setHandle(x, y);
}

}  // namespace

void OwnerRemark::interpret(const std::string& raw, const TextFile& texts) {
  *this = OwnerRemark();
  entry = raw;
  for (const std::string& piece : splitString(raw, "|")) {
    const size_t colon = piece.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = upper(trimBlanks(piece.substr(0, colon)));
    int v = 0;
    if (!readInt(piece.substr(colon + 1), v)) continue;
    if (key == "LEVEL") {
      levelNumber = v;
    } else if (key == "TEXT") {
      textLine = v;
      text = txtLine(texts, v);
    } else if (key == "WIDTH") {
      w = float(v);
    } else if (key == "HEIGHT") {
      h = float(v);
    } else if (key == "X") {
      x = float(v);
    } else if (key == "Y") {
      y = float(v);
    } else if (key == "WHO") {
      // Only WHO:2 marks the second speaker. Any other number lifts the box by 20, so WHO:1 with
      // the default y of 284 gives 264.
      if (v == 2) {
        secondSpeaker = true;
      } else {
        y -= 20;
      }
    }
  }
}

void Dog::update(bool hovered) {
  da = hovered ? 1.f : 0.f;
  a = easeToward(a, da, 0.05f * delta);
}

void DogCatalog::setup(const std::string& path) {
  dogsList.clear();
  loaded = true;
  picturesLoaded = false;
  auto f = loadDataFile(path);
  const double n = f->getFloat("dogs::i");
  // A damaged count must not make millions of empty dogs.
  const int count = n > 0 && n < 10000 ? int(n) : 0;
  const TextFile names = count ? loadTxt("txt/dogNames.txt") : TextFile{};
  const TextFile texts = count ? loadTxt("txt/dogs.txt") : TextFile{};
  for (int i = 1; i <= count; ++i) {
    const std::string g = "dogs::dog" + std::to_string(i) + "::";
    auto dog = std::make_shared<Dog>();
    dog->id = number(*f, g + "id");
    dog->name = txtLine(names, number(*f, g + "name"));
    dog->plainPath = f->getString(g + "url0");
    dog->dressedPath = f->getString(g + "url1");
    for (int k = 0; k < 3; ++k) dog->score[size_t(k)] = number(*f, g + "score", k);
    dog->startLevel = number(*f, g + "startowyLevel");
    dog->puzzleLevel = f->getString(g + "puzzleLevel");
    dog->owner = number(*f, g + "owner") == 1 ? 1 : 0;
    dog->ownerPath = f->getString(g + "ownerImg");
    dog->cardPath = f->getString(g + "emptyImg");
    dog->portraitPath = f->getString(g + "smallImg");
    dog->galleryX = number(*f, g + "imgXY", 0);
    dog->galleryY = number(*f, g + "imgXY", 1);
    dog->rotation = number(*f, g + "imgXY", 2);
    // The remark count is clamped to 0..1000, and remarks are read as txt1, txt2 and so on, in
    // that order.
    const int remarks = std::max(0, std::min(number(*f, g + "txts"), 1000));
    for (int j = 1; j <= remarks; ++j) {
      OwnerRemark r;
      r.interpret(f->getString(g + "txt" + std::to_string(j)), texts);
      dog->remarks.push_back(r);
    }
    dogsList.push_back(dog);
  }
}

void DogCatalog::loadPictures() {
  // The gallery turns its cards: they are sampled smoothly at any angle.
  constexpr int kCardFlags = plat::kFilteredImage | plat::kMipmappedImage;
  for (auto& d : dogsList) {
    d->img[0] = picture(d->plainPath);
    d->img[1] = picture(d->dressedPath);
    for (auto& img : d->img)
      if (img) handleAt(img, float(img->width() / 2), float(img->height()));
    d->ownerImg = picture(d->ownerPath);
    if (d->ownerImg) handleAt(d->ownerImg, float(d->ownerImg->width()), float(d->ownerImg->height()));
    d->card = picture(d->cardPath, kCardFlags);
    d->portrait = picture(d->portraitPath, kCardFlags);
    handleAt(d->card, 64, 18);
    handleAt(d->portrait, 64, 18);
  }
  // The flag is set even when some pictures failed to load; it means the pass ran, not that every
  // image exists.
  picturesLoaded = true;
}

DogPtr DogCatalog::getDog(int n) const {
  for (const auto& d : dogsList)
    if (d->id == n) return d;
  return nullptr;
}

DogCatalog& dogCatalog() {
  static DogCatalog c;
  return c;
}
