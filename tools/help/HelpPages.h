#pragma once

#include <QString>

#include <vector>

namespace armorist::content {

// One page of the help, in reading order. body is HTML; links to other help pages are
// relative to the help folder.
struct HelpPage
{
    QString file;
    QString title;
    QString body;
};

// The pages after the home page (index.html), in the order of its table of contents;
// exemples.html is among them.
std::vector<HelpPage> helpPages();

} // namespace armorist::content
