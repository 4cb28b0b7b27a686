#pragma once
// The six flag image lists the main window owns, one per continent (ilEuro .. ilAfri):
// image i of a list is the 14 x 12 flag of that continent's country index i, image 0 the
// picture of the "Unknown" entry. The pictures are the program's raw-data resources
// Euro00 .. Afri54; they are loaded once, when the lists are made.
#include "countries/Continents.h"
#include <QImage>
#include <vector>

class QPainter;

class FlagImageList {
public:
    FlagImageList() = default;
    // Loads the pictures NAME00 .. NAME(count - 1); a missing one stays a null image.
    FlagImageList(const QString& name, int count);

    int count() const { return int(images_.size()); }
    // The picture at `index`, or nullptr outside the list or when its picture could not be loaded.
    const QImage* image(int index) const;
    // Draws image `index` with its top-left corner at (x, y); nothing outside the list.
    void draw(QPainter& painter, int x, int y, int index) const;

private:
    std::vector<QImage> images_;
};

class FlagImageLists {
public:
    // Loads all six lists.
    FlagImageLists();

    // The list of continent digit 1..6, or nullptr for any other digit.
    const FlagImageList* forContinent(int digit) const;

    FlagImageList ilEuro, ilAsia, ilnAme, ilsAme, ilOcea, ilAfri;
};
