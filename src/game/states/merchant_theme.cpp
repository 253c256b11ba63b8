/*
 * Supplies the looks of the merchant screens: five constant colour records, one picked by merchant
 * kind, and a helper that shortens a name to a given width. The records are filled by position and
 * their colours share one type, so two swapped values compile without a word; a colour field added
 * to or moved in the struct needs the same change in all five. The picker hands out references to
 * these constants and never copies them.
 */
#include "game/states/merchant_theme.h"

#include "gfx/paint.h"

namespace game {

// Colours in the order the record declares them, six to a line; the emoji last.
MerchantTheme const kShopTheme{
    0xff10180cu, 0xffb48c32u, 0xffc8a03cu, 0xffe6c350u, 0xffffdc3cu, 0xff375a1eu,
    0xff8cd246u, 0xffdcff96u, 0xff1c280fu, 0xff507828u, 0xff82a050u, 0xff3c501eu,
    0xb4b4a050u, 0x5a233712u, 0x3c14230au, 0xffdcc89bu, 0xff827355u, 0xff8cc86eu,
    0xff5a8250u, 0xff286423u, 0xff50b43cu, 0xff372614u, 0xffd7af64u, 0xff23180cu,
    0xff14200fu, 0xffb48c32u, 0xffe6c350u, 0xff30521cu, 0xff64b93cu, 0xff1c2c10u,
    0xff416e26u, 0xff788c64u, 0xff283e18u, 0xff5a9137u, 0x233cc83cu, 0xff193c19u,
    0xff327832u, 0xff286423u, 0xff50b43cu, 0xff64c864u, 0xffdcc89bu, 0xff827355u,
    "🛒",
};

MerchantTheme const kJewelerTheme{
    0xff120a1cu, 0xffa050dcu, 0xffb464f0u, 0xffc88cffu, 0xffff3cffu, 0xff4b1e6eu,
    0xffa050dcu, 0xffdca0ffu, 0xff230f37u, 0xff50286eu, 0xff8250a0u, 0xff50286eu,
    0xb4a050dcu, 0x5a3c145au, 0x3c280a41u, 0xffdcb4ffu, 0xff825a9bu, 0xffa064c8u,
    0xff5a3c82u, 0xff3c195fu, 0xff8c3cd2u, 0xff230f37u, 0xffc88cffu, 0xff140823u,
    0xff160c23u, 0xffa050dcu, 0xffc88cffu, 0xff371950u, 0xff8c3cd2u, 0xff1e0c2du,
    0xff502378u, 0xff785096u, 0xff2d1246u, 0xff7837b4u, 0x238c3cc8u, 0xff230f37u,
    0xff50286eu, 0xff3c195fu, 0xff8c3cd2u, 0xffb482ffu, 0xffdcb4ffu, 0xff825a9bu,
    "💎",
};

MerchantTheme const kWoodTheme{
    0xff16100au, 0xff785a28u, 0xff8c6932u, 0xffa0c864u, 0xffffdc3cu, 0xff37501eu,
    0xff64963cu, 0xffdcf0b4u, 0xff1c160eu, 0xff3c5023u, 0xff788c5au, 0xff32461cu,
    0xb48c783cu, 0x5a1e2810u, 0x3c121c0au, 0xffc8dca0u, 0xff6e784bu, 0xff82b464u,
    0xff506e41u, 0xff2d5a1eu, 0xff50a037u, 0xff3c2a16u, 0xffc8b478u, 0xff261c0eu,
    0xff141c0eu, 0xff785a28u, 0xffa0c864u, 0xff2a481au, 0xff5a9637u, 0xff18240eu,
    0xff375a23u, 0xff647850u, 0xff233716u, 0xff4b8232u, 0x233cb43cu, 0xff163216u,
    0xff2d642du, 0xff23551eu, 0xff46a037u, 0xff5ab45au, 0xffc8dc96u, 0xff6e784bu,
    "🪵",
};

MerchantTheme const kCookTheme{
    0xff20120cu, 0xffc85a32u, 0xffdc6e3cu, 0xffffc88cu, 0xffffd750u, 0xff782d19u,
    0xffdc6e3cu, 0xffffdcaau, 0xff301610u, 0xff6e3723u, 0xffaa7355u, 0xff5a2d1cu,
    0xb4dc6e3cu, 0x5a462012u, 0x3c30160cu, 0xffffd7aau, 0xff91644bu, 0xffe6a05au,
    0xff78553cu, 0xff822d19u, 0xffe67837u, 0xff462316u, 0xfff0c8a0u, 0xff28140cu,
    0xff1c100au, 0xffc85a32u, 0xffffc88cu, 0xff6e2816u, 0xffdc6e37u, 0xff30160eu,
    0xff643723u, 0xff8c6450u, 0xff5a2816u, 0xffb45a32u, 0x23c86e3cu, 0xff32190fu,
    0xff6e3c23u, 0xff783219u, 0xffe67837u, 0xffe6a064u, 0xffffd7aau, 0xff966950u,
    "🍲",
};

MerchantTheme const kArmorerTheme{
    0xff14161au, 0xffa0aab9u, 0xffb4becdu, 0xffdce1f0u, 0xffffd750u, 0xff373c46u,
    0xffaab4c3u, 0xffe6ebf5u, 0xff1e2026u, 0xff464b55u, 0xff828c9bu, 0xff3c414bu,
    0xb4aab4c3u, 0x5a323741u, 0x3c232830u, 0xffdce1f0u, 0xff828c9bu, 0xffb4becdu,
    0xff646e7du, 0xff323741u, 0xffaab4c3u, 0xff282d37u, 0xffdce1f0u, 0xff16191eu,
    0xff16191eu, 0xffa0aab9u, 0xffdce1f0u, 0xff323741u, 0xffa0aab9u, 0xff1c2026u,
    0xff464b55u, 0xff788291u, 0xff2d323au, 0xff8c96a5u, 0x23aab4c3u, 0xff232830u,
    0xff50555fu, 0xff373c46u, 0xffaab4c3u, 0xffb4becdu, 0xffdce1f0u, 0xff828c9bu,
    "⚔",
};
MerchantTheme const& merchantTheme(MerchantKind kind) {
    // Indexed by the kind's number, so the order has to follow the enum's values: 0 shop, 1
    // jeweler, 2 wood, 3 cook, 4 armorer. A larger kMerchantKindCount without a new entry here
    // would leave null pointers at the end, which the return below would dereference.
    static MerchantTheme const* const kThemes[kMerchantKindCount] = {&kShopTheme, &kJewelerTheme, &kWoodTheme,
                                                                     &kCookTheme, &kArmorerTheme};
    int const i = static_cast<int>(kind);
    // With five kinds, -1 and 5 both fall back to entry 0.
    return *kThemes[i >= 0 && i < kMerchantKindCount ? i : 0];
}

// Cuts whole characters off the end until the rest and the ellipsis fit together. Text that fits
// comes back untouched, as does any text when the width is zero or less. The loop stops at one
// byte, so in a very narrow width the result can still be wider than asked.
std::string truncName(gfx::Paint const& paint, std::string const& text, float width) {
    if (width <= 0.0f || paint.measureText(text) <= width) return text;
    static std::string const kEllipsis = "…";
    std::string kept = text;
    while (kept.size() > 1 && paint.measureText(kept + kEllipsis) > width) {
        // Cutting inside a UTF-8 character would leave a broken one. For "aö", three bytes, end
        // starts at 2 on a continuation byte, steps back to 1, and the resize leaves "a".
        std::size_t end = kept.size() - 1;
        // Back to the lead byte of the last character.
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xc0u) == 0x80u) --end;
        kept.resize(end);
    }
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    // Spaces bared by the cut are gone by now, so the ellipsis touches the last word.
    return kept + kEllipsis;
}

}  // namespace game
