#include "SavedDisplay.h"

#include <charconv>
#include <map>
#include <string_view>

namespace platform {

namespace {

std::string Pair(int first, char between, int second) {
    return std::to_string(first) + between + std::to_string(second);
}

template <typename Number>
bool Parse(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

bool ParsePair(std::string_view text, char between, int& first, int& second) {
    const std::size_t split = text.find(between);
    return split != std::string_view::npos && Parse(text.substr(0, split), first) &&
           Parse(text.substr(split + 1), second);
}

bool ParseSize(std::string_view text, randr::Size& size) {
    return ParsePair(text, 'x', size.width, size.height) && size.width > 0 && size.height > 0;
}

}  // namespace

std::vector<std::string> ToWords(const SavedDisplay& saved) {
    std::vector<std::string> words{"display=" + saved.server};
    const auto size = [](const randr::Size& s) { return Pair(s.width, 'x', s.height); };
    if (const auto* output = std::get_if<SavedOutput>(&saved.state)) {
        words.insert(words.end(), {"output=" + std::to_string(output->output), "mode=" + std::to_string(output->mode),
                                   "at=" + Pair(output->x, ',', output->y),
                                   "rotation=" + std::to_string(output->rotation), "shown=" + size(output->shown),
                                   "framebuffer=" + size(output->framebuffer),
                                   "millimetres=" + size(output->millimetres)});
    } else {
        const auto& screen = std::get<SavedScreenSize>(saved.state);
        words.insert(words.end(), {"size=" + size(screen.size), "rotation=" + std::to_string(screen.rotation)});
    }
    return words;
}

std::optional<SavedDisplay> FromWords(std::span<const std::string> words) {
    std::map<std::string_view, std::string_view> values;
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const std::string_view text(word);
        if (!values.emplace(text.substr(0, equals), text.substr(equals + 1)).second) return std::nullopt;
    }
    // Every name given is read exactly once: a word left over is one this layer does not know.
    std::size_t read = 0;
    const auto take = [&](std::string_view name) -> std::optional<std::string_view> {
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        ++read;
        return found->second;
    };

    SavedDisplay saved;
    const auto server = take("display");
    const auto rotation = take("rotation");
    if (!server || server->empty() || !rotation) return std::nullopt;
    saved.server = std::string(*server);
    unsigned turn = 0;
    if (!Parse(*rotation, turn)) return std::nullopt;

    if (const auto size = take("size")) {
        SavedScreenSize screen;
        screen.rotation = turn;
        if (!ParseSize(*size, screen.size)) return std::nullopt;
        saved.state = screen;
    } else {
        SavedOutput output;
        output.rotation = turn;
        const auto id = take("output"), mode = take("mode"), at = take("at"), shown = take("shown"),
                   framebuffer = take("framebuffer"), millimetres = take("millimetres");
        if (!id || !mode || !at || !shown || !framebuffer || !millimetres) return std::nullopt;
        if (!Parse(*id, output.output) || !Parse(*mode, output.mode) || !ParsePair(*at, ',', output.x, output.y) ||
            !ParseSize(*shown, output.shown) || !ParseSize(*framebuffer, output.framebuffer) ||
            !ParseSize(*millimetres, output.millimetres))
            return std::nullopt;
        saved.state = output;
    }
    if (read != values.size()) return std::nullopt;
    return saved;
}

}  // namespace platform
