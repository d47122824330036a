#pragma once

// How the collections write numbers and names.

#include <string>
#include <string_view>

#include "collections/vocabulary.h"

namespace collections {

void show_number(Label& label, int number);
/// "Oak Cudgel +3", and the bare name at step 0.
void show_name(Label& label, std::string_view id, int step);
/// "3 / 5"
std::string out_of(int part, int whole);
/// The term's words, two spaces and the rest.
void show_after_term(Label& label, std::string_view term, std::string_view rest);

}  // namespace collections
