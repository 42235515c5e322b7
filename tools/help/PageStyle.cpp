/*
 * Returns the single stylesheet shared by the help and dictionary pages. It sets serif body text
 * on a pale page held to a readable width, dark-red small-caps headings, two-column index lists,
 * bordered tables and a left-ruled note box.
 */
#include "help/PageStyle.h"

namespace armorist::content {

QString bookCss()
{
    // The text is one literal, so every call returns the same stylesheet. The class rules (p.nav,
    // p.theme, ul.index, p.letters, div.note, and so on) only take effect on elements that carry
    // those class names.
    return QStringLiteral(
        "body { font-family: Georgia, 'DejaVu Serif', serif; background: #fbf8f1; color: #222;"
        " margin: 0 auto; max-width: 52em; padding: 1em 2em 3em; line-height: 1.45; }\n"
        "h1 { color: #6b1d1d; font-variant: small-caps; border-bottom: 2px solid #6b1d1d;"
        " padding-bottom: .2em; }\n"
        "h2 { color: #6b1d1d; margin-top: 1.6em; }\n"
        "h3 { color: #444; }\n"
        "a { color: #1d3f6b; }\n"
        "p.nav { font-size: 90%; color: #555; }\n"
        "p.theme { font-style: italic; color: #555; margin-top: -.5em; }\n"
        "p.def { font-size: 110%; }\n"
        "ul.index { columns: 2; list-style: none; padding-left: 0; }\n"
        "ul.index li { margin: .15em 0; }\n"
        "span.theme { font-size: 85%; color: #777; }\n"
        "p.letters a { margin-right: .45em; font-weight: bold; }\n"
        "code, kbd { font-family: 'DejaVu Sans Mono', monospace; background: #efe8d8;"
        " padding: 0 .25em; }\n"
        "table { border-collapse: collapse; margin: .6em 0; }\n"
        "th, td { border: 1px solid #c9bfa8; padding: .3em .6em; vertical-align: top; }\n"
        "th { background: #efe8d8; text-align: left; }\n"
        "div.note { border-left: 4px solid #6b1d1d; background: #f3ede0; padding: .4em .8em; }\n");
}

} // namespace armorist::content
