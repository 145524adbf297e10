#include "campaign/Dogs.h"

#include "data/DataFile.h"

void DogCatalog::setup(const std::string& path) {
  dogsList.clear();
  loaded = true;
  auto f = loadDataFile(path);
  const double n = f->getFloat("dogs::i");
  // A damaged count must not make millions of empty dogs.
  const int count = n > 0 && n < 10000 ? int(n) : 0;
  for (int i = 1; i <= count; ++i) {
    const std::string g = "dogs::dog" + std::to_string(i) + "::";
    auto dog = std::make_shared<Dog>();
    dog->id = int(dataToInt(f->getString(g + "id")));
    dog->startLevel = int(dataToInt(f->getString(g + "startowyLevel")));
    dog->puzzleLevel = f->getString(g + "puzzleLevel");
    dogsList.push_back(dog);
  }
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
