/*
 * Reduces a picture to a palette of at most a given number of colours and maps its pixels onto
 * that palette. ChoosePalette counts the opaque colours, keeps every colour if few enough,
 * otherwise keeps the big fills exactly and passes the rest to MedianCut, which splits them into
 * boxes and returns each box's weighted mean. MapToPalette assigns each pixel its nearest palette
 * entry by a weighted distance. ToPalette chains the two after clamping the colour count.
 */
#include "Palette.h"

#include <QHash>
#include <algorithm>
#include <utility>
#include <vector>

namespace art {

namespace {

// One distinct colour and the number of pixels that have it.
struct Entry {
    QRgb colour;
    qint64 count;
};

using Box = std::vector<Entry>;

int Channel(QRgb c, int channel) {
    switch (channel) {
        case 0: return qRed(c);
        case 1: return qGreen(c);
        default: return qBlue(c);
    }
}

// Widest channel of a box and its range.
std::pair<int, int> WidestChannel(const Box& box) {
    int best = 0;
    // Starting below zero guarantees a channel is chosen even when every range is 0; ties keep the
    // earlier channel, red before green before blue.
    int bestRange = -1;
    for (int channel = 0; channel < 3; ++channel) {
        int low = 255;
        int high = 0;
        for (const Entry& e : box) {
            low = std::min(low, Channel(e.colour, channel));
            high = std::max(high, Channel(e.colour, channel));
        }
        if (high - low > bestRange) {
            bestRange = high - low;
            best = channel;
        }
    }
    return {best, bestRange};
}

qint64 Weight(const Box& box) {
    qint64 total = 0;
    for (const Entry& e : box) total += e.count;
    return total;
}

QRgb Mean(const Box& box) {
    double r = 0, g = 0, b = 0;
    // Counts come from the histogram and are at least 1, and splits never leave a box empty, so
    // the total is never zero.
    const double total = static_cast<double>(Weight(box));
    for (const Entry& e : box) {
        r += qRed(e.colour) * static_cast<double>(e.count);
        g += qGreen(e.colour) * static_cast<double>(e.count);
        b += qBlue(e.colour) * static_cast<double>(e.count);
    }
    return qRgb(qRound(r / total), qRound(g / total), qRound(b / total));
}

// Splits the colours into at most `boxes` groups, always cutting the group whose colours
// spread widest (weighted by the pixels they cover) at its weighted median.
QList<QRgb> MedianCut(Box colours, int boxes) {
    QList<QRgb> result;
    if (colours.empty() || boxes <= 0) return result;
    std::vector<Box> groups;
    groups.push_back(std::move(colours));
    // Each round splits the box with the highest range × weight, e.g. a red range of 40 over 100
    // pixels scores 4000; single-colour boxes cannot be split, and when none is left the loop
    // stops with fewer boxes than asked for.
    while (static_cast<int>(groups.size()) < boxes) {
        int chosen = -1;
        double chosenScore = 0;
        for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
            if (groups[i].size() < 2) continue;
            const double score = WidestChannel(groups[i]).second * static_cast<double>(Weight(groups[i]));
            if (chosen < 0 || score > chosenScore) {
                chosen = i;
                chosenScore = score;
            }
        }
        if (chosen < 0) break;
        Box& box = groups[chosen];
        const int channel = WidestChannel(box).first;
        std::sort(box.begin(), box.end(), [channel](const Entry& a, const Entry& b) {
            return Channel(a.colour, channel) < Channel(b.colour, channel);
        });
        const qint64 half = Weight(box) / 2;
        qint64 running = 0;
        // The cut falls at the weighted median, e.g. counts 5, 3, 2 give half = 5, so the first
        // colour alone goes below the cut; the loop stops one short of the end, so both halves
        // keep at least one colour.
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.size(); ++i) {
            running += box[i].count;
            cut = i + 1;
            if (running >= half) break;
        }
        Box upper(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
        box.resize(cut);
        groups.push_back(std::move(upper));
    }
    for (const Box& group : groups) result.append(Mean(group));
    return result;
}

int Distance(QRgb a, QRgb b) {
    // Green weighs most and blue least, roughly as the eye sees differences.
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // At most 9 × 255², well inside an int.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

int Nearest(QRgb colour, const QList<QRgb>& palette) {
    int best = 0;
    int bestDistance = Distance(colour, palette[0]);
    // An exact match ends the search early.
    for (int i = 1; i < palette.size() && bestDistance > 0; ++i) {
        const int d = Distance(colour, palette[i]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

QList<QRgb> ChoosePalette(const QImage& image, int maxColours) {
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, qint64> histogram;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (qAlpha(line[x]) >= 128) ++histogram[line[x] | 0xff000000u];
    }
    Box colours;
    colours.reserve(histogram.size());
    for (auto it = histogram.constBegin(); it != histogram.constEnd(); ++it)
        colours.push_back({it.key(), it.value()});
    // Ties in count are broken by colour value so the palette order does not depend on hash order.
    std::sort(colours.begin(), colours.end(), [](const Entry& a, const Entry& b) {
        return a.count != b.count ? a.count > b.count : a.colour < b.colour;
    });

    QList<QRgb> palette;
    // A fully see-through image still gets a one-entry palette, which MapToPalette needs.
    if (colours.empty()) return {qRgb(0, 0, 0)};
    if (static_cast<int>(colours.size()) <= maxColours) {
        for (const Entry& e : colours) palette.append(e.colour);
        return palette;
    }
    // Colours covering at least 1/200 of the picture are its fills: keep them exactly,
    // up to half the palette, and leave the rest of the palette to the edges.
    const qint64 fillArea = std::max<qint64>(1, static_cast<qint64>(rgb.width()) * rgb.height() / 200);
    size_t kept = 0;
    // For 16 colours at most 8 fills are kept; the remaining slots go to median cut.
    while (kept < colours.size() && static_cast<int>(kept) < maxColours / 2 && colours[kept].count >= fillArea) {
        palette.append(colours[kept].colour);
        ++kept;
    }
    Box rest(colours.begin() + static_cast<std::ptrdiff_t>(kept), colours.end());
    // A box mean equal to an existing entry is skipped, so the palette can end up shorter than
    // maxColours.
    for (QRgb c : MedianCut(std::move(rest), maxColours - palette.size()))
        if (!palette.contains(c)) palette.append(c);
    return palette;
}

QImage MapToPalette(const QImage& image, const QList<QRgb>& palette) {
    // Alpha is dropped here; the palette must not be empty, as Nearest reads its first entry.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    // Each distinct colour is searched once and then served from the cache.
    QHash<QRgb, int> cache;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = in[x] | 0xff000000u;
            auto found = cache.constFind(colour);
            if (found == cache.constEnd()) found = cache.insert(colour, Nearest(colour, palette));
            out[x] = static_cast<uchar>(found.value());
        }
    }
    return indexed;
}

QImage ToPalette(const QImage& image, int maxColours) {
    // The count is clamped to 2 to 256, e.g. 300 becomes 256 and 1 becomes 2.
    return MapToPalette(image, ChoosePalette(image, std::clamp(maxColours, 2, 256)));
}

}  // namespace art
