#pragma once

#include <QString>

#include <string>

// Finding the numbers of a word the reader points at: the word is known by its letters and
// by how many times the same word stood before it in its verse, which holds whether the
// page shows the numbers or not.
namespace versaro {

// The word of text around position (a run of letters and digits touching it), its first
// character's position in start; empty when none touches it.
QString WordAround(const QString& text, int position, int& start);

// How many times word stands in text as a whole word.
int WholeWordCount(const QString& text, const QString& word);

// The numbers (normal form, blank-separated) that a verse's text lists for the appearance of
// word after occurrence earlier ones (<w s="G25">loved</w>); empty when that word carries none
// or the verse has no such appearance.
std::string NumbersOfWord(const QString& verseHtml, const QString& word, int occurrence);

} // namespace versaro
