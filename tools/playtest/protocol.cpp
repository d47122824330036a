// The text protocol: a command a line, answered by a line of JSON.

#include <nlohmann/json.hpp>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "platform/failure.h"
#include "platform/scene/fields.h"
#include "playtest/driver.h"

namespace playtest {

using namespace platform;

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// Declared ahead because JsonOf calls it for the entries of a list, and it goes through JsonOf in
// turn.
Json to_json(const Value& value);

// Visits the content of a field or of a saved value. Types with an overload of their own are
// handled there; the rest, such as whole numbers and text, go through the last one as they are.
struct JsonOf {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const AnyRef& reference) const { return static_cast<bool>(reference); }
    Json operator()(DateTime time) const { return time.iso(); }
    /// By way of its shortest spelling, so that 0.1 does not read 0.10000000149.
    Json operator()(float number) const { return std::stod(fmt::format("{}", number)); }
    Json operator()(const Value::List& list) const {
        Json entries = Json::array();
        for (const Value& entry : list) {
            entries.push_back(to_json(entry));
        }
        return entries;
    }
    Json operator()(const auto& plain) const { return plain; }
};

Json to_json(const Value& value) {
    return std::visit(JsonOf{}, value.content());
}

// A key without a value reads as null.
Json to_json(const std::optional<SavedValue>& value) {
    return value ? std::visit(JsonOf{}, *value) : Json{};
}

// Splits at blanks but keeps a quoted part whole: save NAME text "two words" gives four words, the
// last without its quotation marks.
Words split_words(std::string_view line) {
    Words words;
    std::istringstream stream{std::string{line}};
    // Blanks are skipped before the end is tested, so those at the end of a line do not make an
    // empty word.
    for (std::string word; stream >> std::ws && !stream.eof(); words.push_back(word)) {
        if (!(stream >> std::quoted(word))) {
            fail("a quotation is not closed");
        }
    }
    return words;
}

/// In double precision, which a clock jump of a year needs.
double parse_seconds(const std::string& word) {
    constexpr double millennium = 1000 * 365.25 * 24 * 3600;
    // The limit holds backwards in time as well as forwards.
    if (std::abs(parse_number(word)) > millennium) {
        fail("{} seconds are too many", word);
    }
    return std::stod(word);
}

// Both words must be there; for a command, takes() has seen to that before the action runs.
Point parse_point(const Words& words, std::size_t first) {
    return {parse_number(words[first]), parse_number(words[first + 1])};
}

int parse_int(std::string_view word) {
    return to_int(parse_whole_number(word));
}

/// Whether `word` is the first of the two `choices`.
bool parse_switch(std::string_view choices, std::string_view word) {
    // The choices are numbered in the order given: of "on off", on is 0 and reads true, off is 1
    // and reads false.
    return parse_enumerator(choices, word) == 0;
}

SavedValue parse_saved(const std::optional<SavedValue>& old, std::string_view type,
                       const std::string& word) {
    if (type == "int") {
        // A key that already holds a 64-bit number keeps that type. A new key, or one that holds
        // anything else, gets an int.
        const bool wide = old && std::holds_alternative<std::int64_t>(*old);
        return wide ? SavedValue{parse_whole_number(word)} : SavedValue{parse_int(word)};
    }
    if (type == "bool") {
        return parse_flag(word);
    }
    if (type == "text") {
        return word;
    }
    if (type != "time") {
        fail("\"{}\" is not int, bool, text or time", type);
    }
    const auto time = DateTime::parse_iso(word);
    if (!time) {
        fail("\"{}\" is not like 2027-01-04T12:00:00", word);
    }
    return *time;
}

Json list_controls(Driver& game, const Words&) {
    Json list = Json::array();
    for (const Control& control : game.controls()) {
        list.push_back({{"handler", control.handler},
                        {"object", control.object},
                        {"x", std::lround(control.point.x)},
                        {"y", std::lround(control.point.y)},
                        {"w", std::lround(control.size.x)},
                        {"h", std::lround(control.size.y)}});
    }
    return list;
}

Json list_labels(Driver& game, const Words&) {
    Json list = Json::array();
    for (const ShownLabel& label : game.labels()) {
        list.push_back({{"text", label.text}, {"term", label.term}, {"fits", label.fits}});
    }
    return list;
}

Json list_stats(Driver& game, const Words&) {
    const Stats stats = game.stats();
    return {{"objects", stats.objects},
            {"routines", stats.routines},
            {"tweens", stats.tweens},
            {"texture_bytes", stats.texture_bytes},
            {"save_commits", stats.save_commits}};
}

void force_rolls(Driver& game, const Words& words) {
    std::vector<int> values;
    for (const std::string& word : words) {
        values.push_back(parse_int(word));
    }
    // Handed over as one list, after the last word has been read. Without any words the list is
    // empty.
    game.rolls(values);
}

/// One form of a command. Its arguments are those that `usage` names after the command's own name.
struct Command {
    // Gives actions of different return types the one signature that the table needs: a void
    // action answers null, and any other has its result turned into JSON.
    template <class Action>
    Command(std::string_view usage, Action action)
        : usage(usage), run([action](Driver& game, const Words& words) -> Json {
              if constexpr (std::is_void_v<decltype(action(game, words))>) {
                  action(game, words);
                  return nullptr;
              } else {
                  return action(game, words);
              }
          }) {}

    // Without a blank, find gives npos and the whole usage is the name.
    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
    // Counts the words of the usage, the name included: "tap X Y" has three and so takes two
    // arguments. A usage that ends in dots takes any number, even none.
    bool takes(std::size_t count) const {
        return usage.ends_with("...") || count + 1 == split(usage).size();
    }

    // A view, so the text must outlive the command. Those in the table are string literals, which
    // last as long as the program.
    std::string_view usage;
    std::function<Json(Driver&, const Words&)> run;
};

const std::vector<Command>& commands() {
    using Game = Driver&;
    using Given = const Words&;
    // Built at the first call and kept. Forms that share a name must differ in their number of
    // arguments, because the first that fits is run. The actions index their words without a test,
    // relying on carry_out to have matched the count.
    static const std::vector<Command> all{
        {"wait SECONDS", [](Game game, Given words) { game.wait(parse_seconds(words[0])); }},
        {"scene", [](Game game, Given) { return game.scene(); }},
        {"load NAME", [](Game game, Given words) { game.load(words[0]); }},
        {"restart", [](Game game, Given) { game.restart(); }},
        {"controls", list_controls},
        {"press Class.Method", [](Game game, Given words) { game.press(words[0]); }},
        {"press Class.Method N",
         [](Game game, Given words) { game.press(words[0], parse_int(words[1])); }},
        {"tap X Y", [](Game game, Given words) { game.tap(parse_point(words, 0)); }},
        {"down X Y", [](Game game, Given words) { game.down(parse_point(words, 0)); }},
        {"move X Y", [](Game game, Given words) { game.move(parse_point(words, 0)); }},
        {"up", [](Game game, Given) { game.up(); }},
        {"drag X Y X Y",
         [](Game game, Given words) { game.drag(parse_point(words, 0), parse_point(words, 2)); }},
        {"drag X Y X Y SECONDS",
         [](Game game, Given words) {
             game.drag(parse_point(words, 0), parse_point(words, 2), parse_seconds(words[4]));
         }},
        {"wheel NOTCHES", [](Game game, Given words) { game.wheel(parse_number(words[0])); }},
        {"key NAME down|up",
         [](Game game, Given words) { game.key(words[0], parse_switch("down up", words[1])); }},
        {"labels", list_labels},
        {"shot FILE", [](Game game, Given words) { game.shot(words[0]); }},
        {"get Class.Field", [](Game game, Given words) { return to_json(game.get(words[0])); }},
        {"all Class.Field", [](Game game, Given words) { return JsonOf{}(game.all(words[0])); }},
        {"set Class.Field VALUE", [](Game game, Given words) { game.set(words[0], words[1]); }},
        {"call Class.Method", [](Game game, Given words) { game.call(words[0]); }},
        {"call Class.Method ARG", [](Game game, Given words) { game.call(words[0], words[1]); }},
        {"save KEY", [](Game game, Given words) { return to_json(game.save(words[0])); }},
        {"save KEY TYPE VALUE",
         [](Game game, Given words) {
             // The old value is fetched first, to tell how wide a whole number has to be.
             game.save(words[0], parse_saved(game.save(words[0]), words[1], words[2]));
         }},
        {"cloud KEY", [](Game game, Given words) { return to_json(game.cloud(words[0])); }},
        {"rolls N...", force_rolls},
        {"clock SECONDS", [](Game game, Given words) { game.clock(parse_seconds(words[0])); }},
        {"network on|off",
         [](Game game, Given words) { game.network(parse_switch("on off", words[0])); }},
        {"failures", [](Game game, Given) { return game.failures(); }},
        {"stats", list_stats},
    };
    return all;
}

Json carry_out(Driver& game, const Words& words) {
    if (words.empty()) {
        fail("the line holds no command");
    }
    // Gathers the forms with the right name but another number of arguments. For "press" alone the
    // error names both of its forms. If this is still empty after the loop, no command has that
    // name.
    std::string usages;
    for (const Command& command : commands()) {
        if (command.name() != words.front()) {
            continue;
        }
        if (command.takes(words.size() - 1)) {
            // Leaves out the command's name, so that words[0] is the first argument.
            return command.run(game, {words.begin() + 1, words.end()});
        }
        usages += fmt::format("{}\"{}\"", usages.empty() ? "" : " or ", command.usage);
    }
    if (usages.empty()) {
        fail("there is no command \"{}\"", words.front());
    }
    fail("expected {}", usages);
}

}  // namespace

std::string Driver::execute(std::string_view line) {
    Json answer;
    // Whatever derives from std::exception becomes an answer with ok set to false, instead of
    // reaching the caller. What a command did before it failed is not undone.
    try {
        const Json value = carry_out(*this, split_words(line));
        answer = {{"ok", true}, {"value", value}};
    } catch (const std::exception& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // An indent of -1 keeps the answer on one line. Bytes that are not UTF-8 are replaced, because
    // dump would otherwise throw, and here it stands outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
