/*
 * Carries out a script on the game, line by line. `playLine` fills in the variables, then tries
 * the script's own routines, the blocks, the gestures and the commands in turn; blocks and
 * routines go back to `playLines` with the lines inside them. The handlers share one `Words`, so
 * one that does not know the command must return false without reading from it. `since` tells the
 * conditions where in the journal to start. A failure is labelled with its line, and `HandOver`
 * leaves all the nested lines at once to let the monkey take over.
 */
#include "walkthrough/player.h"

#include "walkthrough/stage_view.h"

#include <utility>

namespace sunny {
namespace {

constexpr int mostRounds = 2000;
constexpr int mostRubs = 3000;
constexpr float usualPatience = 20; // seconds

} // namespace

void Player::play(const Script& script)
{
    try {
        playLines(script);
        if (options.clumsy)
            escapeToMap(game); // however the level ended, it can be left cleanly
    } catch (const HandOver&) {
        game.liftAllFingers();
        monkey.play(options.monkeyFor, level);
        escapeToMap(game);
        tryHomeButton(game);
    }
}

void Player::playLines(const Script& lines)
{
    for (const Line& line : lines) {
        // Looked at between lines, so a long wait that began in time is played to its end.
        // `HandOver` has to pass through the handlers of the outer calls, so it must not be a
        // `std::exception`.
        if (game.now() >= options.monkeyFrom)
            throw HandOver{};
        try {
            playLine(line);
        } catch (const LineFailure&) {
            // A line inside a block or routine has already been reported. Passing it on keeps the
            // innermost line in the message and takes just one picture.
            throw;
        } catch (const std::exception& failure) {
            takeShot("failure.png");
            throw LineFailure(named("{}:{}: {}\n    {}", line.file.string(), line.number, failure.what(), line.text));
        }
    }
}

void Player::playLine(const Line& line)
{
    // Done anew each time the line is played, so the lines in a loop see the variable's present
    // value.
    Words words(substitute(line.text));
    const std::string command = words.word();
    // Routines come first, so one that is named like a built-in command replaces it.
    if (const auto routine = routines.find(command); routine != routines.end())
        callRoutine(routine->second, words);
    else if (!playBlock(command, words, line) && !playGesture(command, words) && !playCommand(command, words, line))
        throw Failure(named("unknown command '{}'", command));
}

/// Puts in the values of {name}, and of {boy's|girl's}.
std::string Player::substitute(std::string_view text) const
{
    std::string result;
    // `text` is cut off after each closing brace, so the search can start at 0 again. Values go
    // straight into `result` and are not searched for braces themselves.
    for (std::size_t open = 0; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const std::size_t bar = name.find('|');
        const auto variable = variables.find(name);
        // Without a closing brace `name` runs to the end of the text, and this must throw before
        // `close` is used. A name with no value passes only if it has a bar.
        if (close == std::string_view::npos || (bar == std::string_view::npos && variable == variables.end()))
            throw Failure(named("unknown variable '{}'", name));
        result += text.substr(0, open);
        result += variable != variables.end() ? variable->second : forChild(name.substr(0, bar), name.substr(bar + 1));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool Player::playBlock(const std::string& command, Words& words, const Line& line)
{
    if (command == "if") {
        playLines(holds(words, game, since) ? line.body : line.elseBody);
    } else if (command == "while") {
        // `holds` reads a copy of the words, so each round asks the same question. Its variables
        // were filled in once, before the loop, and do not change with the rounds.
        for (int round = 0; holds(words, game, since); ++round) {
            if (round == mostRounds)
                throw Failure("the loop does not end");
            playLines(line.body);
        }
    } else if (command == "repeat") {
        for (int left = words.integer(); left > 0; --left)
            playLines(line.body);
    } else if (command == "for") {
        forEach(words, line.body);
    } else if (command == "carefully") {
        // Put back only when the body ends normally. A failure or a hand-over ends the script, so
        // the setting no longer matters then.
        const bool wasClumsy = std::exchange(options.clumsy, false);
        playLines(line.body);
        options.clumsy = wasClumsy;
    } else if (command == "define") {
        // Defining a name again replaces both its parameters and its body.
        Routine& routine = routines[words.word()] = {{}, line.body};
        while (!words.atEnd())
            routine.parameters.push_back(words.word());
    } else {
        return false;
    }
    return true;
}

void Player::forEach(Words& words, const Script& body)
{
    const std::string name = words.word();
    std::vector<std::string> values;
    if (words.accept("from")) {
        const int first = words.integer();
        words.accept("to");
        // The end is read once, after the start: "from 1 to 3" gives 1, 2 and 3, and a start above
        // the end gives no rounds.
        for (int value = first, last = words.integer(); value <= last; ++value)
            values.push_back(std::to_string(value));
    } else if (words.accept("in")) {
        while (!words.atEnd())
            values.push_back(words.word());
    }
    words.expectEnd();
    for (const std::string& value : values) {
        // The variable keeps its last value after the loop, unless a routine's end puts the old
        // ones back.
        variables[name] = value;
        playLines(body);
    }
}

void Player::callRoutine(const Routine& routine, Words& words)
{
    // The whole set is saved, so whatever the routine sets is undone at its end, while its body
    // can still read the caller's variables.
    const auto outer = variables;
    for (const std::string& parameter : routine.parameters)
        variables[parameter] = words.word();
    words.expectEnd();
    playLines(routine.body);
    variables = outer;
}

bool Player::playGesture(const std::string& command, Words& words)
{
    if (command == "tap" || command == "down" || command == "drag") {
        touch(command, words);
    } else if (command == "move") {
        game.move(words.point(), finger);
    } else if (command == "glide") {
        const Point to = words.point();
        game.glide(to, words.numberOr(0.3f), finger);
    } else if (command == "rub") {
        rub(words);
        // Returns before the check for the end of the line, as an "until" condition is read from a
        // copy and is still there. `rub` makes that check itself when given a number.
        return true;
    } else if (command == "up") {
        lift();
    } else if (command == "finger") {
        // Scripts count fingers from 1 and the game from 0.
        finger = words.integer() - 1;
    } else if (command == "back") {
        beginGesture();
        game.back();
    } else if (command == "tilt") {
        beginGesture();
        game.tilt(words.number());
    } else {
        return false;
    }
    words.expectEnd();
    return true;
}

bool Player::playCommand(const std::string& command, Words& words, const Line& line)
{
    if (command == "expect") {
        // The fumbler keeps its last fumble, so from the first clumsy touch on nothing is expected
        // any more, not even inside "carefully".
        if (!fumbler.hasFumbled() && !holds(words, game, since))
            throw Failure("this is not so");
        return true;
    }
    if (command == "await") {
        await(words);
        return true;
    }

    // An included path starts from the folder of the script that names it. Its lines are played on
    // the spot, so the routines it defines can be used afterwards.
    if (command == "level")
        openLevel(words.integer());
    else if (command == "wait")
        game.wait(words.number());
    else if (command == "mark")
        since.gesture = since.mark = game.events().size();
    else if (command == "shot")
        takeShot(words.word());
    else if (command == "background")
        game.background();
    else if (command == "foreground")
        game.foreground();
    else if (command == "monkey")
        monkey.play(words.number(), level);
    else if (command == "escape")
        escapeToMap(game);
    else if (command == "include")
        playLines(readScript(line.file.parent_path() / words.word()));
    else
        return false;
    words.expectEnd();
    return true;
}

void Player::openLevel(int number)
{
    level = number;
    // Set before the level opens, so that events of the opening count for the questions after it.
    // Seeding again gives the level the same chances whatever was played before it.
    since.gesture = since.mark = game.events().size();
    seedRandom(options.seed);
    game.openLevel(number);
}

void Player::touch(const std::string& command, Words& words)
{
    beginGesture();
    // Peeks at the point through a copy, so that the real touch below can still read it.
    if (options.clumsy)
        fumbler.beforeTouch(Words(words).point(), command != "tap");

    const Point from = words.point();
    const Point to = command == "drag" ? words.point() : from;
    game.down(from, finger);
    if (options.clumsy)
        fumbler.duringTouch();
    if (command == "drag")
        game.glide(to, words.numberOr(0.5f), finger);
    if (command != "down")
        lift();
}

void Player::lift()
{
    // Must be read before the lift, after which the game no longer knows the finger. The fumbler
    // needs it to repeat the touch.
    const Point end = game.fingerPosition(finger);
    game.up(finger);
    if (options.clumsy)
        fumbler.afterTouch(end);
}

void Player::rub(Words& words)
{
    constexpr Point wiggle{6, 0};
    const Point first = words.point();
    const bool sweeps = words.accept("to");
    const Point from = sweeps ? first : first - wiggle;
    const Point to = sweeps ? words.point() : first + wiggle;
    // About one move for every 15 units: ends 90 apart take 6. At least 1, as it is divided by
    // below.
    const int movesAcross = sweeps ? std::max(1, static_cast<int>(distance(from, to) / 15)) : 1;

    const bool until = words.accept("until");
    const int moves = until ? mostRubs : words.integer();
    for (int i = 0; i < moves; ++i) {
        // Asked before each move, so a condition that already holds takes no rubbing at all.
        if (until && holds(words, game, since))
            return;
        // Goes to and fro between the ends. With 3 moves across, the steps for i from 0 to 6 are
        // 0, 1, 2, 3, 2, 1, 0.
        const int step = std::abs((i + movesAcross) % (2 * movesAcross) - movesAcross);
        game.move(lerp(from, to, static_cast<float>(step) / static_cast<float>(movesAcross)), finger);
    }
    if (until)
        throw Failure("rubbing does not get there");
    words.expectEnd();
}

void Player::await(Words& words)
{
    const double deadline = game.now() + words.numberOr(usualPatience);
    while (!holds(words, game, since)) {
        // The condition has just been asked at this very moment, so one that comes true right on
        // the deadline still counts.
        if (game.now() >= deadline)
            throw Failure("this does not come about in time");
        game.frame();
    }
}

void Player::takeShot(const std::string& name)
{
    // Without a folder for them, pictures are skipped quietly, so a script that takes some still
    // plays.
    if (options.shotFolder.empty())
        return;
    const std::filesystem::path path = options.shotFolder / name;
    std::filesystem::create_directories(path.parent_path());
    // A `LineFailure` passes through `playLines` as it is; another kind would make it try to take
    // a picture of the failure.
    if (!graphics().savePng(game.screenshot(), path))
        throw LineFailure("cannot write " + path.string());
}

} // namespace sunny
