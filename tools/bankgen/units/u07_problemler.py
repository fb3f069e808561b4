"""Unit 7: Problemler."""
from fractions import Fraction as F
from math import gcd, lcm

import figures
from families import family
from kit import signed, term
from model import Draft
from statements import statement_draft
from units.figure_logic import gear_train, tile_pattern
from turkish import PEOPLE, dec, ek, fraction_words, has_fraction_words, num, two_people

_ABLATIVE = {"Ali": "Ali'den", "Ayşe": "Ayşe'den", "Mehmet": "Mehmet'ten", "Zeynep": "Zeynep'ten", "Can": "Can'dan",
             "Elif": "Elif'ten", "Emre": "Emre'den", "Selin": "Selin'den", "Burak": "Burak'tan", "Deniz": "Deniz'den",
             "Kerem": "Kerem'den", "Ece": "Ece'den", "Murat": "Murat'tan", "Derya": "Derya'dan", "Oğuz": "Oğuz'dan",
             "Gül": "Gül'den"}


def _from(name):
    return _ABLATIVE[name]


def _part(n, d):
    """n/d written as a part, reduced when it reduces: "2/4 = 1/2"."""
    return f"{n}/{d}" + (f" = {num(F(n, d))}" if gcd(n, d) > 1 else "")


def _quot(a, b):
    """a / b worked: "80 / 30 = 8/3", "600 / 6 = 100", or just "400/3" when nothing reduces."""
    if gcd(a, b) == 1 and b != 1:
        return num(F(a, b))
    return f"{num(a)} / {num(b)} = {num(F(a, b))}"


def _halved(n):
    """Half of n worked: "140 / 2 = 70", or "375/2" when it is no whole number."""
    return f"{num(n)} / 2 = {num(n // 2)}" if n % 2 == 0 else num(F(n, 2))


def _solved(k, rhs, var="x"):
    """", x = 7" after "kx = rhs", or nothing when k is 1 (the line already says x = rhs)."""
    return "" if k == 1 else f", {var} = {num(F(rhs, k))}"


def word_frac(rng, lo=2, hi=8, top=3):
    while True:
        f = F(rng.randint(1, top), rng.randint(lo, hi))
        if 0 < f < 1 and has_fraction_words(f):
            return f


# 7.1 Sayı Problemleri ------------------------------------------------------------

@family(1, 2)
def times_plus(rng, v):
    a, b, x = rng.randint(2, 5), rng.randint(1, 20), rng.randint(3, 30)
    if v == 0:
        return Draft(f"Bir sayının {a} katı ile {ek(b, 'in')} toplamı {ek(a * x + b, 'dir')}.[br]Bu sayı kaçtır?", x,
                     {"constant_kept": F(a * x + b, a), "constant_added": F(a * x + 2 * b, a), "times_only": a * x,
                      "one_off": x + 1}, positive=True, params={"eq": f"{a}*x + {b} == {a * x + b}"},
                     steps=[f"Sayı x olsun: {a}x + {b} = {a * x + b}.", f"{a}x = {a * x + b} − {b} = {a * x}, x = {x}."])
    return Draft(f"Bir sayının {b} fazlasının {a} katı {ek(a * (x + b), 'dir')}.[br]Bu sayı kaçtır?", x,
                 {"bracket_skipped": F(a * (x + b) - b, a), "sign_slip": x + 2 * b, "not_divided": a * (x + b),
                  "one_off": x + 1}, positive=True, params={"eq": f"{a}*(x + {b}) == {a * (x + b)}"},
                 steps=[f"Sayı x olsun: {a}(x + {b}) = {a * (x + b)}, yani x + {b} = {a * (x + b)} / {a} = {x + b}.",
                        f"x = {x + b} − {b} = {x}."])


@family(2, 2)
def two_numbers(rng, v):
    k, small = rng.randint(2, 6), rng.randint(5, 40)
    if v == 0:
        total = small * (k + 1)
        return Draft(f"Toplamları {total} olan iki sayıdan büyüğü, küçüğünün {k} katıdır.[br]Büyük sayı kaçtır?", k * small,
                     {"small_instead": small, "divided_by_k": F(total, k), "halved": F(total, 2), "parts_wrong": F(total, k - 1)
                      if k > 1 else total}, positive=True, params={"total": total, "k": k, "ask": "big"},
                     steps=[f"Küçük sayı x, büyük sayı {k}x olsun: x + {k}x = {k + 1}x = {total}, x = {small}.",
                            f"Büyük sayı {k} · {small} = {k * small}."])
    diff = small * (k - 1)
    return Draft(f"Farkları {diff} olan iki sayıdan büyüğü, küçüğünün {k} katıdır.[br]Bu iki sayının toplamı kaçtır?",
                 small * (k + 1), {"big_only": k * small, "small_only": small, "difference_doubled": 2 * diff,
                                   "big_plus_difference": k * small + diff,
                                   "difference_as_small": diff * (k + 1)}, positive=True,
                 params={"diff": diff, "k": k, "ask": "sum"},
                 steps=[f"Küçük sayı x, büyük sayı {k}x olsun: {k}x − x = {term(k - 1, 'x', True)} = {diff}{_solved(k - 1, diff)}.",
                        f"Sayılar {small} ve {k * small}; toplamları {small} + {k * small} = {small * (k + 1)}."])


@family(2, 2)
def equal_after(rng, v):
    while True:
        p, q, c, d = rng.randint(2, 4), rng.randint(5, 7), rng.randint(2, 20), rng.randint(2, 20)
        if (c + d) % (q - p) == 0:
            break
    x = (c + d) // (q - p)
    if v == 0:
        return Draft(f"Hangi sayının {p} katının {c} fazlası, aynı sayının {q} katının {d} eksiğine eşittir?", x,
                     {"constants_subtracted": F(abs(c - d), q - p) if c != d else x + 1, "sum_only": c + d,
                      "halved": F(c + d, 2), "one_off": x + 1}, positive=True, params={"eq": f"{p}*x + {c} == {q}*x - {d}"},
                     steps=[f"Sayı x olsun: {p}x + {c} = {q}x − {d}.",
                            f"{c} + {d} = {q}x − {p}x ise {term(q - p, 'x', True)} = {c + d}{_solved(q - p, c + d)}."])
    return Draft(f"Bir sayının {q} katından {d} çıkarılınca, aynı sayının {p} katının {c} fazlası elde ediliyor.[br]Bu "
                 f"sayının yarısı kaçtır?", F(x, 2),
                 {"number_itself": x, "doubled": 2 * x, "constants_subtracted": F(abs(c - d), 2 * (q - p)) if c != d else x + 3,
                  "sum_halved": F(c + d, 2)}, positive=True, params={"eq": f"{q}*x - {d} == {p}*x + {c}", "half": True},
                 steps=[f"Sayı x olsun: {q}x − {d} = {p}x + {c}.",
                        f"{q}x − {p}x = {c} + {d} ise {term(q - p, 'x', True)} = {c + d}{_solved(q - p, c + d)}.",
                        f"Sayının yarısı {x} / 2 = {x // 2}." if x % 2 == 0 else f"Sayının yarısı {num(F(x, 2))}."])


@family(3, 2)
def money_split(rng, v):
    (a, a_gen, a_dat, _), (b, b_gen, b_dat, _) = two_people(rng)
    k, extra = rng.randint(2, 4), rng.choice([10, 15, 20, 25, 30, 40, 50])
    b_money = rng.randint(3, 20) * 10
    a_money = k * b_money + extra
    if v == 0:
        return Draft(f"{a_gen} parası, {b_gen} parasının {k} katından {extra} TL fazladır. İkisinin toplam parası "
                     f"{a_money + b_money} TL'dir.[br]Buna göre {a_gen} parası kaç TL'dir?", a_money,
                     {"other_person": b_money, "extra_dropped": a_money - extra, "extra_twice": a_money + extra,
                      "halved": F(a_money + b_money, 2)}, positive=True,
                     params={"total": a_money + b_money, "k": k, "extra": extra, "ask": "a"},
                     steps=[f"{b_gen} parası x olsun; {a_gen} parası {k}x + {extra} olur.",
                            f"x + {k}x + {extra} = {a_money + b_money} ise {k + 1}x = {a_money + b_money - extra}, x = {b_money}.",
                            f"{a_gen} parası {k} · {b_money} + {extra} = {a_money} TL."])
    give = rng.randint(1, 5) * 10
    return Draft(f"{a_gen} {a_money + give} TL, {b_gen} {b_money - give if b_money > give else b_money} TL parası vardır. "
                 f"{a}, {b_dat} kaç TL verirse ikisinin parası eşit olur?", F(a_money + give - (b_money - give if b_money > give else b_money), 2),
                 {"whole_difference": a_money + give - (b_money - give if b_money > give else b_money),
                  "total_halved": F(a_money + b_money + (0 if b_money > give else give), 2), "one_tenth_off":
                  F(a_money + give - (b_money - give if b_money > give else b_money), 2) + 10,
                  "others_money": b_money - give if b_money > give else b_money}, positive=True, whole=True,
                 params={"a": a_money + give, "b": b_money - give if b_money > give else b_money, "ask": "give"},
                 steps=[f"Aradaki fark {a_money + give} − {b_money - give if b_money > give else b_money} = "
                        f"{a_money + give - (b_money - give if b_money > give else b_money)} TL'dir.",
                        "Verilen para birinden azalıp ötekine eklendiğinden farkın yarısı verilmelidir: "
                        + _halved(a_money + give - (b_money - give if b_money > give else b_money)) + " TL."])


@family(3, 2)
def seats_and_rows(rng, v):
    rows, per = rng.randint(6, 20), rng.randint(4, 10)
    left = rng.randint(1, per - 1)
    students = rows * per + left
    if v == 0:
        return Draft(f"Bir salondaki sıraların her birine {per} öğrenci oturunca {left} öğrenci ayakta kalıyor. Salonda "
                     f"{rows} sıra vardır.[br]Salonda kaç öğrenci vardır?", students,
                     {"standing_forgotten": rows * per, "standing_subtracted": rows * per - left, "rows_plus": rows + per + left,
                      "one_row_more": (rows + 1) * per + left}, positive=True, params={"rows": rows, "per": per, "left": left},
                     steps=[f"Sıralarda {rows} · {per} = {rows * per} öğrenci oturur.",
                            f"Ayakta kalanlarla birlikte öğrenci sayısı {rows * per} + {left} = {students}."])
    a, b = per, per + 2
    r = rng.randint(4, 15)
    extra = rng.randint(1, 2 * r - 1)
    empty = 2 * r - extra
    return Draft(f"Bir düğün salonundaki masaların her birine {a} kişi oturunca {extra} kişi ayakta kalıyor, {b} kişi "
                 f"oturunca {empty} kişilik yer boş kalıyor.[br]Salonda kaç masa vardır?", r,
                 {"guests_instead": a * r + extra, "difference_only": extra + empty if extra + empty != r else r + 2,
                  "seat_difference": b - a, "one_more": r + 1}, positive=True,
                 params={"a": a, "b": b, "extra": extra, "empty": empty},
                 steps=[f"Masa sayısı x olsun; kişi sayısı iki yoldan yazılır: {a}x + {extra} = {b}x − {empty}.",
                        f"{extra} + {empty} = {b}x − {a}x ise 2x = {extra + empty}, x = {r}."])


@family(1, 2)
def consecutive_story(rng, v):
    first = rng.randint(10, 60)
    if v == 0:
        return Draft(f"Ardışık üç sayfanın numaralarının toplamı {ek(3 * first + 3, 'dir')}.[br]Ortadaki sayfanın numarası "
                     f"kaçtır?", first + 1, {"first_page": first, "last_page": first + 2, "third_of_total_minus": first - 1,
                                             "total_halved": F(3 * first + 3, 2)}, positive=True,
                     params={"total": 3 * first + 3, "k": 3},
                     steps=[f"Sayfalar x − 1, x ve x + 1 olsun: toplamları 3x = {3 * first + 3}.",
                            f"Ortadaki sayfa x = {3 * first + 3} / 3 = {first + 1}."])
    return Draft(f"Bir apartmanda ardışık dört dairenin numaralarının toplamı {ek(4 * first + 6, 'dir')}.[br]En büyük "
                 f"numara kaçtır?", first + 3, {"smallest": first, "mean_rounded": (4 * first + 6) // 4,
                                                "one_short": first + 2, "one_past": first + 4}, positive=True,
                 params={"total": 4 * first + 6, "k": 4},
                 steps=[f"Numaralar x, x + 1, x + 2 ve x + 3 olsun: 4x + 6 = {4 * first + 6}.",
                        f"4x = {4 * first}, x = {first}; en büyük numara {first} + 3 = {first + 3}."])


@family(3, 2)
def bulk_price(rng, v):
    unit, pack, size = rng.randint(5, 15), None, rng.choice([3, 4, 5, 6])
    pack = unit * size - rng.randint(1, size) * 2
    need = rng.randint(size + 1, 4 * size)
    best = (need // size) * pack + (need % size) * unit
    if v == 0:
        return Draft(f"Bir markette bir şişe su {unit} TL, {size} şişelik paket ise {pack} TL'dir.[br]{need} şişe su almak "
                     f"isteyen biri en az kaç TL öder?", best,
                     {"all_single": need * unit, "packs_rounded_up": (need // size + 1) * pack,
                      "pack_price_per_bottle": need * pack // size, "extra_ignored": (need // size) * pack}, positive=True,
                     params={"unit": unit, "pack": pack, "size": size, "need": need},
                     steps=[f"{size} şişe tek tek {size} · {unit} = {size * unit} TL, paketle {pack} TL'dir; olabildiğince paket alınır.",
                            f"{need} = {size} · {need // size}" + (f" + {need % size}: {need // size} paket ve {need % size} tek şişe."
                                                                    if need % size else f": {need // size} paket."),
                            f"Ödeme {need // size} · {pack}" + (f" + {need % size} · {unit}" if need % size else "")
                            + f" = {num(best)} TL."])
    money = rng.randint(3, 10) * pack
    return Draft(f"Bir markette bir şişe su {unit} TL, {size} şişelik paket ise {pack} TL'dir.[br]{money} TL ile [b]en çok[/b] kaç "
                 f"şişe su alınabilir?", (money // pack) * size + (money % pack) // unit,
                 {"single_only": money // unit, "packs_only": money // pack, "bottles_per_pack_ignored": money // pack * size // 2 or 1,
                  "rest_ignored": (money // pack) * size,
                  "pack_as_one_bottle": money // pack + (money % pack) // unit,
                  "packs_rounded_up": (money // pack + 1) * size, "rest_as_bottles": (money // pack) * size + money % pack}, positive=True,
                 params={"unit": unit, "pack": pack, "size": size, "money": money},
                 steps=[f"{size} şişe tek tek {size} · {unit} = {size * unit} TL, paketle {pack} TL'dir; olabildiğince paket alınır.",
                        f"{money} / {pack} = {money // pack} paket alınır ve para artmaz.",
                        f"Şişe sayısı {money // pack} · {size} = {(money // pack) * size}."])


# 7.2 Kesir Problemleri -----------------------------------------------------------

@family(1, 2)
def part_known(rng, v):
    f = word_frac(rng, 3, 9, 5)
    # A class of 24 to 36 pupils; the part question of another group may be larger.
    whole = f.denominator * rng.randint(2, 20)
    if v == 0 and not 24 <= whole <= 36:
        return part_known(rng, v)
    if v == 0:
        return Draft(f"Bir sınıftaki {whole} öğrencinin {fraction_words(f, 'si')} kızdır.[br]Sınıfta kaç erkek öğrenci vardır?",
                     whole - whole * f, {"girls_instead": whole * f, "one_part": whole // f.denominator,
                                         "top_as_count": whole - f.numerator, "bottom_as_count": whole - f.denominator},
                     positive=True, params={"whole": whole, "f": f, "ask": "rest"},
                     steps=[f"Kız öğrenci sayısı {whole} / {f.denominator} · {f.numerator} = {whole * f}.",
                            f"Erkek öğrenci sayısı {whole} − {whole * f} = {whole - whole * f}."])
    return Draft(f"Bir kitabın {fraction_words(f, 'si')} {whole * f} sayfadır.[br]Kitap kaç "
                 f"sayfadır?", whole, {"part_times": whole * f * f, "one_part": whole // f.denominator,
                                       "rest": whole - whole * f, "top_times": whole * f * f.numerator}, positive=True,
                 params={"part": whole * f, "f": f, "ask": "whole"},
                 steps=[f"Kitap {f.denominator} eşit parçaya ayrılırsa {f.numerator} parçası {whole * f} sayfadır; bir parça "
                        f"{whole * f} / {f.numerator} = {whole // f.denominator} sayfa." if f.numerator > 1 else
                        f"Kitap {f.denominator} eşit parçaya ayrılırsa bir parçası {whole * f} sayfadır.",
                        f"Kitabın sayfa sayısı {f.denominator} · {whole // f.denominator} = {whole}."])


@family(2, 2)
def rest_of_rest(rng, v):
    while True:
        f1 = F(1, rng.choice([2, 3, 4, 5]))
        f2 = word_frac(rng, 3, 5)
        rest = (1 - f1) * (1 - f2)
        left = rng.randint(10, 90)
        total = F(left) / rest
        if total.denominator == 1 and (total * f1).denominator == 1 and total <= 600:   # whole pages at each reading
            break
    total = int(total)
    naive = F(left) / (1 - f1 - f2) if f1 + f2 < 1 else F(total + 30)
    if v == 0:
        return Draft(f"Bir öğrenci okuduğu kitabın önce {fraction_words(f1, 'sini')}, sonra kalan sayfaların "
                     f"{fraction_words(f2, 'sini')} okuyor.[br]Geriye {left} sayfa kaldığına göre kitap kaç sayfadır?", total,
                     {"fractions_of_whole": naive if naive.denominator == 1 else total + 30, "left_doubled": 2 * left,
                      "read_pages": total - left, "left_added": total + left}, positive=True,
                     params={"f1": f1, "f2": f2, "left": left},
                     steps=[f"İlk okumadan sonra kitabın {num(1 - f1)} kısmı kalır; bunun {num(f2)} kadarı da okununca "
                            f"{num(1 - f1)} · {num(1 - f2)} = {num(rest)} kısmı kalır.",
                            f"Kitabın {num(rest)} kısmı {left} sayfa olduğundan sayfa sayısı {left} · {rest.denominator}"
                            + (f" / {rest.numerator}" if rest.numerator > 1 else "") + f" = {total}."])
    return Draft(f"Bir öğrenci kitabının önce {fraction_words(f1, 'sini')}, sonra kalan sayfaların "
                 f"{fraction_words(f2, 'sini')} okuyor. Kitap {total} sayfadır.[br]Öğrenci toplam kaç sayfa okumuştur?",
                 total - left, {"left_instead": left, "fractions_of_whole": int(total * (f1 + f2)) if (total * (f1 + f2)).denominator == 1
                                else total - left + 5, "first_day_only": int(total * f1), "second_day_only": int(total * (1 - f1) * f2)},
                 positive=True, params={"f1": f1, "f2": f2, "total": total},
                 steps=[f"İlk okumadan sonra kitabın {num(1 - f1)} kısmı kalır; bunun {num(f2)} kadarı da okununca "
                        f"{num(1 - f1)} · {num(1 - f2)} = {num(rest)} kısmı kalır.",
                        f"Kalan sayfalar {total} · {num(rest)} = {left}.", f"Okunan sayfa sayısı {total} − {left} = {total - left}."])


@family(2, 2)
def spent_money(rng, v):
    while True:
        f = F(rng.randint(1, 5), rng.choice([3, 4, 5, 6, 7, 8]))
        if f < 1 and has_fraction_words(f):
            break
    money = rng.randint(3, 20) * f.denominator * 10
    spent = int(money * f)
    name = rng.choice(PEOPLE)
    if v == 0:
        return Draft(f"{name[0]} parasının {fraction_words(f, 'sini')} harcadığında geriye {money - spent} TL kalıyor.[br]Buna "
                     f"göre {name[1]} başlangıçta kaç TL parası vardı?", money,
                     {"spent_instead": spent, "left_instead": money - spent, "spent_added": money + spent,
                      "left_doubled": 2 * (money - spent)}, positive=True, params={"f": f, "left": money - spent},
                     steps=[f"Para {f.denominator} eşit paya ayrılırsa {f.numerator} pay harcanır, {f.denominator - f.numerator} pay "
                            f"kalır.", f"{f.denominator - f.numerator} pay {num(money - spent)} TL ise bir pay "
                            f"{num(money - spent)} / {f.denominator - f.numerator} = {num(money // f.denominator)} TL."
                            if f.denominator - f.numerator > 1 else f"Kalan bu bir pay {num(money - spent)} TL'dir.",
                            f"Başlangıçtaki para {f.denominator} · {num(money // f.denominator)} = {num(money)} TL."])
    return Draft(f"{name[0]} {money} TL parasının {fraction_words(f, 'sini')} harcıyor.[br]{name[0]} kaç TL harcamıştır?",
                 spent, {"left_instead": money - spent, "one_part": money // f.denominator,
                         "top_times": money * f.numerator // 10, "bottom_times": money // f.numerator}, positive=True,
                 params={"f": f, "money": money},
                 steps=[f"Para {f.denominator} eşit paya ayrılırsa bir pay {num(money)} / {f.denominator} = {num(money // f.denominator)} TL.",
                        f"Harcanan {f.numerator} pay: {f.numerator} · {num(money // f.denominator)} = {num(spent)} TL."])


@family(3, 2)
def tank_fill(rng, v):
    while True:
        f = F(rng.randint(1, 4), rng.choice([3, 4, 5, 6, 8]))
        g = F(rng.randint(2, 7), rng.choice([3, 4, 5, 6, 8]))
        if f < g < 1 and has_fraction_words(f) and has_fraction_words(g):
            break
    from math import gcd
    unit = f.denominator * g.denominator // gcd(f.denominator, g.denominator)
    full = unit * rng.randint(2, 12) * 10
    poured = int((g - f) * full)
    if v == 0:
        return Draft(f"{fraction_words(f, 'si').capitalize()} dolu olan bir su deposuna {poured} litre su eklenince deponun "
                     f"{fraction_words(g, 'si')} doluyor.[br]Bu depo tamamen dolduğunda kaç litre su alır?", full,
                     {"water_now": int(full * g), "poured_times_bottom": poured * g.denominator, "poured_added": full + poured,
                      "first_level": int(full * f)}, positive=True, params={"f": f, "g": g, "poured": poured},
                     steps=[f"Eklenen su deponun {num(g)} − {num(f)} = {num(g - f)} kısmıdır.",
                            f"Bu kısım {poured} litre olduğundan depo {poured} · {(g - f).denominator}"
                            + (f" / {(g - f).numerator}" if (g - f).numerator > 1 else "") + f" = {num(full)} litre."])
    return Draft(f"{fraction_words(f, 'si').capitalize()} dolu olan {full} litrelik bir depoya su ekleniyor ve deponun "
                 f"{fraction_words(g, 'si')} doluyor.[br]Depoya kaç litre su eklenmiştir?", poured,
                 {"water_now": int(full * g), "first_level": int(full * f), "empty_part": full - int(full * g),
                  "fractions_added": int(full * (f + g)) if f + g <= 1 else poured + 10}, positive=True,
                 params={"f": f, "g": g, "full": full},
                 steps=[f"Eklenen su deponun {num(g)} − {num(f)} = {num(g - f)} kısmıdır.",
                        f"{num(full)} · {num(g - f)} = {poured} litre."])


@family(3, 2)
def class_trip(rng, v):
    f = word_frac(rng, 3, 6, 2)
    g = word_frac(rng, 3, 6, 2)
    size = f.denominator * g.denominator * rng.randint(1, 3)
    if not 24 <= size <= 36:
        return class_trip(rng, v)
    went = size * f
    girls = went * g
    if girls.denominator != 1 or went.denominator != 1:
        return class_trip(rng, v)
    if v == 0:
        return Draft(f"{size} kişilik bir sınıfın {fraction_words(f, 'si')} geziye katılmıştır. Geziye katılanların "
                     f"{fraction_words(g, 'si')} kızdır.[br]Geziye katılan erkek öğrenci kaç kişidir?", went - girls,
                     {"girls_instead": girls, "of_whole_class": size - size * g if (size * g).denominator == 1 else went,
                      "not_joined": size - went, "all_joined": went}, positive=True, params={"size": size, "f": f, "g": g},
                     steps=[f"Geziye {size} · {num(f)} = {went} öğrenci katılmıştır.",
                            f"Bunlardan kız olanlar {went} · {num(g)} = {girls} kişi.",
                            f"Erkekler {went} − {girls} = {went - girls} kişi."])
    return Draft(f"{size} kişilik bir sınıfın {fraction_words(f, 'si')} geziye katılmıştır. Geziye katılanların "
                 f"{fraction_words(g, 'si')} kızdır.[br]Geziye katılan kız öğrenci kaç kişidir?", girls,
                 {"boys_instead": went - girls, "of_whole_class": size * g if (size * g).denominator == 1 else girls + 1,
                  "joined": went, "not_joined": size - went}, positive=True, params={"size": size, "f": f, "g": g, "ask": "girls"},
                 steps=[f"Geziye {size} · {num(f)} = {went} öğrenci katılmıştır.",
                        f"Bunlardan kız olanlar {went} · {num(g)} = {girls} kişi."])


@family(3, 2)
def salary_plan(rng, v):
    rent, food = rng.choice([F(1, 3), F(1, 4), F(2, 5), F(3, 8)]), rng.choice([F(1, 2), F(1, 3), F(1, 4), F(2, 3)])
    salary = 240 * rng.randint(20, 60)
    rest = salary - salary * rent - (salary - salary * rent) * food
    if F(rest).denominator != 1 or F(salary * rent).denominator != 1:
        return salary_plan(rng, v)   # every amount of the story in whole liras
    if v == 0:
        return Draft(f"Bir çalışan maaşının {fraction_words(rent, 'sini')} kiraya, kalan paranın {fraction_words(food, 'sini')} "
                     f"mutfak giderlerine ayırıyor. Maaşı {salary} TL'dir.[br]Geriye kaç TL kalır?", rest,
                     {"both_of_salary": salary - salary * rent - salary * food if rent + food < 1 else rest + 100,
                      "rent_only": salary - salary * rent, "food_amount": (salary - salary * rent) * food,
                      "spent_total": salary - rest}, positive=True, params={"salary": salary, "rent": rent, "food": food},
                     steps=[f"Kira {num(salary)} · {num(rent)} = {num(salary * rent)} TL; geriye {num(salary - salary * rent)} TL kalır.",
                            f"Mutfak {num(salary - salary * rent)} · {num(food)} = {num((salary - salary * rent) * food)} TL.",
                            f"Kalan {num(salary - salary * rent)} − {num((salary - salary * rent) * food)} = {num(rest)} TL."])
    return Draft(f"Bir çalışan maaşının {fraction_words(rent, 'sini')} kiraya, kalan paranın {fraction_words(food, 'sini')} "
                 f"mutfak giderlerine ayırıyor ve geriye {num(rest)} TL kalıyor.[br]Çalışanın maaşı kaç TL'dir?",
                 salary, {"rest_times_two": 2 * rest, "fractions_of_whole": F(rest) / (1 - rent - food) if rent + food < 1 else salary + 240,
                          "rent_amount": salary * rent, "spent_total": salary - rest}, positive=True,
                 params={"left": rest, "rent": rent, "food": food},
                 steps=[f"Kiradan sonra maaşın {num(1 - rent)} kısmı, mutfaktan sonra bunun {num(1 - food)} kısmı kalır: "
                        f"{num(1 - rent)} · {num(1 - food)} = {num((1 - rent) * (1 - food))}.",
                        f"Maaşın {num((1 - rent) * (1 - food))} kısmı {num(rest)} TL olduğundan maaş {num(rest)} · "
                        f"{((1 - rent) * (1 - food)).denominator}" + (f" / {((1 - rent) * (1 - food)).numerator}"
                                                                    if ((1 - rent) * (1 - food)).numerator > 1 else "")
                        + f" = {num(salary)} TL."])


# 7.3 Yaş Problemleri -------------------------------------------------------------

def _parent_child_steps(parent, m, t, later, child):
    return [f"Çocuğun bugünkü yaşı x, {parent} yaşı {m}x olsun.",
            f"{t} yıl sonra: {m}x + {t} = {later}(x + {t}) = {later}x + {later * t}.",
            f"{term(m - later, 'x', True)} = {later * t} − {t} = {later * t - t}{_solved(m - later, later * t - t)}."]


@family(2, 2)
def parent_child(rng, v):
    while True:
        child, m, t = rng.randint(4, 15), rng.randint(3, 6), rng.randint(2, 12)
        later = F(m * child + t, child + t)
        if later.denominator == 1 and later > 1 and (m - 1) * child >= 18:
            break
    parent = rng.choice(["annenin", "babanın"])
    kid = rng.choice(["kızının", "oğlunun"])
    if v == 0:
        return Draft(f"Bir {parent} yaşı {kid} yaşının {m} katıdır. {t} yıl sonra {parent} yaşı {kid} yaşının "
                     f"{int(later)} katı olacaktır.[br]Buna göre {parent} bugünkü yaşı kaçtır?", m * child,
                     {"child_age": child, "later_age": m * child + t, "difference": (m - 1) * child,
                      "years_subtracted": m * child - t}, positive=True, params={"m": m, "t": t, "later": later, "ask": "parent"},
                     steps=_parent_child_steps(parent, m, t, int(later), child)
                     + [f"{parent.capitalize()} bugünkü yaşı {m} · {child} = {m * child}."])
    return Draft(f"Bir {parent} yaşı {kid} yaşının {m} katıdır. {t} yıl sonra {parent} yaşı {kid} yaşının "
                 f"{int(later)} katı olacaktır.[br]Buna göre çocuğun {t} yıl sonraki yaşı kaçtır?", child + t,
                 {"today": child, "parent_later": m * child + t, "years_doubled": child + 2 * t, "parent_today": m * child},
                 positive=True, params={"m": m, "t": t, "later": later, "ask": "child_later"},
                 steps=_parent_child_steps(parent, m, t, int(later), child)
                 + [f"Çocuğun {t} yıl sonraki yaşı {child} + {t} = {child + t}."])


def _years_ago_steps(a, t, m, son, father):
    return [f"{a} bugün x yaşında olsun; {t} yıl önce x − {t}, babası {m}(x − {t}) yaşındaydı.",
            f"Babanın bugünkü yaşı {m}(x − {t}) + {t} = {m}x − {(m - 1) * t}.",
            f"x + {m}x − {(m - 1) * t} = {son + father} ise {m + 1}x = {son + father + (m - 1) * t}, x = {son}."]


@family(2, 2)
def years_ago(rng, v):
    while True:
        son, t, m = rng.randint(6, 20), rng.randint(2, 5), rng.randint(3, 6)
        father = m * (son - t) + t
        if son - t > 1 and father - son >= 20:
            break
    (a, a_gen, _, _), _ = two_people(rng)
    if v == 0:
        return Draft(f"{a} ile babasının yaşları toplamı {ek(son + father, 'dir')}. {t} yıl önce babasının yaşı {a_gen} "
                     f"yaşının {m} katıydı.[br]Buna göre {a} bugün kaç yaşındadır?", son,
                     {"years_ago_age": son - t, "years_added": son + t, "father_instead": father,
                      "years_ignored": F(son + father, m + 1)}, positive=True,
                     params={"total": son + father, "t": t, "m": m, "ask": "son"},
                     steps=_years_ago_steps(a, t, m, son, father))
    return Draft(f"{a} ile babasının yaşları toplamı {ek(son + father, 'dir')}. {t} yıl önce babasının yaşı {a_gen} "
                 f"yaşının {m} katıydı.[br]Babası bugün kaç yaşındadır?", father,
                 {"son_instead": son, "years_ago_age": father - t, "years_added": father + t,
                  "years_ignored": F((son + father) * m, m + 1)}, positive=True,
                 params={"total": son + father, "t": t, "m": m, "ask": "father"},
                 steps=_years_ago_steps(a, t, m, son, father) + [f"Babanın bugünkü yaşı {son + father} − {son} = {father}."])


@family(1, 2)
def age_difference(rng, v):
    (a, a_gen, _, _), (b, b_gen, _, _) = two_people(rng)
    diff, younger, t = rng.randint(2, 9), rng.randint(5, 20), rng.randint(3, 10)
    if v == 0:
        total_later = 2 * younger + diff + 2 * t
        return Draft(f"{a}, {_from(b)} {diff} yaş büyüktür. {t} yıl sonra yaşları toplamı {total_later} olacaktır.[br]Buna "
                     f"göre {a} bugün kaç yaşındadır?", younger + diff,
                     {"younger_instead": younger, "age_later": younger + diff + t, "years_once": F(total_later - t + diff, 2),
                      "difference_ignored": F(total_later - 2 * t, 2)}, positive=True,
                     params={"diff": diff, "t": t, "total_later": total_later},
                     steps=[f"{t} yıl sonra ikisi de {t} yaş büyür; bugünkü yaşları toplamı {total_later} − 2 · {t} = "
                            f"{total_later - 2 * t}.", f"{b} x, {a} x + {diff} yaşında olsun: 2x + {diff} = {total_later - 2 * t}, "
                                                        f"x = {younger}.",
                            f"{a_gen} bugünkü yaşı {younger} + {diff} = {younger + diff}."])
    return Draft(f"{a} bugün {younger + diff}, {b} {younger} yaşındadır.[br]{t} yıl sonra yaşları farkı kaç olur?", diff,
                 {"difference_grows": diff + t, "difference_doubled": diff + 2 * t, "sum_later": 2 * younger + diff + 2 * t,
                  "years_only": t}, positive=True, params={"a": younger + diff, "b": younger, "t": t},
                 steps=["İkisi de her yıl birer yaş büyüdüğünden yaş farkı hiç değişmez.",
                        f"{t} yıl sonra da fark {younger + diff} − {younger} = {diff}."])


@family(2, 2)
def age_ratio(rng, v):
    (a, a_gen, _, _), (b, b_gen, _, _) = two_people(rng)
    if v == 0:
        p, q = rng.choice([(2, 3), (3, 4), (3, 5), (4, 5), (5, 7)])
        k = rng.randint(2, 6)
        return Draft(f"{a_gen} yaşının {b_gen} yaşına oranı {p}/{ek(q, 'dir')}. Yaşları toplamı {ek((p + q) * k, 'dir')}.[br]"
                     f"{b} kaç yaşındadır?", q * k,
                     {"other_person": p * k, "half": F((p + q) * k, 2), "one_part": k, "difference": (q - p) * k},
                     positive=True, params={"ratio": (p, q), "total": (p + q) * k},
                     steps=[f"{a_gen} yaşı {p}k, {b_gen} yaşı {q}k olsun: {p + q}k = {(p + q) * k}, k = {k}.",
                            f"{b_gen} yaşı {q} · {k} = {q * k}."])
    x, t = rng.randint(10, 40), rng.randint(2, 8)
    c = 2 * (x - t) - x
    if c <= 0:
        return age_ratio(rng, v)
    return Draft(f"{a_gen} {t} yıl önceki yaşının 2 katı, bugünkü yaşından {c} fazladır.[br]{a} bugün kaç yaşındadır?", x,
                 {"years_ago_age": x - t, "sign_slip": 2 * t - c if 2 * t - c > 0 else x + 2, "doubled_wrong": F(c + t, 2) + t,
                  "years_added": x + t}, positive=True, params={"t": t, "c": c},
                 steps=[f"{a} bugün x yaşında olsun: 2(x − {t}) = x + {c}.", f"2x − {2 * t} = x + {c} ise x = {c} + {2 * t} = {x}."])


@family(1, 2)
def age_shift(rng, v):
    if v == 0:
        before, age, later = rng.randint(2, 12), rng.randint(10, 40), rng.randint(2, 12)
        return Draft(f"{before} yıl önce {age} yaşında olan bir kişi {later} yıl sonra kaç yaşında olur?", age + before + later,
                     {"before_ignored": age + later, "before_subtracted": age - before + later, "later_ignored": age + before,
                      "only_gaps": before + later}, positive=True, params={"age": age, "before": before, "later": later},
                     steps=[f"Kişi bugün {age} + {before} = {age + before} yaşındadır.",
                            f"{later} yıl sonraki yaşı {age + before} + {later} = {age + before + later}."])
    gap, age = rng.randint(20, 35), rng.randint(3, 15)
    name = rng.choice(PEOPLE)
    return Draft(f"{name[0]} doğduğunda annesi {gap} yaşındaydı.[br]{name[0]} {age} yaşındayken annesi kaç yaşındadır?",
                 gap + age, {"gap_only": gap, "difference": gap - age, "doubled_child": gap + 2 * age, "child_age": age},
                 positive=True, params={"gap": gap, "age": age},
                 steps=[f"Annesi {_from(name[0])} her zaman {gap} yaş büyüktür.",
                        f"{name[0]} {age} yaşındayken annesinin yaşı {age} + {gap} = {gap + age}."])


@family(3, 2)
def siblings_sum(rng, v):
    ages = sorted(rng.sample(range(3, 16), 3))
    t = rng.randint(2, 6)
    if v == 0:
        return Draft(f"Üç kardeşin bugünkü yaşları toplamı {ek(sum(ages), 'dir')}.[br]{t} yıl sonra yaşları toplamı kaç "
                     f"olur?", sum(ages) + 3 * t,
                     {"years_once": sum(ages) + t, "years_twice": sum(ages) + 2 * t, "years_back": sum(ages) - 3 * t,
                      "times_three": 3 * sum(ages)}, positive=True, params={"total": sum(ages), "n": 3, "t": t, "ask": "later"},
                     steps=[f"Her kardeş {t} yaş büyür; toplam 3 · {t} = {3 * t} artar.",
                            f"{sum(ages)} + {3 * t} = {sum(ages) + 3 * t}."])
    mother = sum(ages) + rng.randint(5, 15)
    years = mother - sum(ages)
    if years % 2:
        mother += 1
        years += 1
    return Draft(f"Bir annenin yaşı {mother}, üç çocuğunun yaşları toplamı {ek(sum(ages), 'dir')}.[br]Kaç yıl sonra çocukların "
                 f"yaşları toplamı annenin yaşına eşit olur?", F(years, 2),
                 {"difference_only": years, "difference_over_three": F(years, 3), "difference_over_four": F(years, 4),
                  "one_more": F(years, 2) + 1}, positive=True, params={"mother": mother, "kids": sum(ages), "n": 3},
                 steps=["Her yıl çocukların yaşları toplamı 3, annenin yaşı 1 artar; aradaki fark her yıl 2 kapanır.",
                        f"Bugünkü fark {mother} − {sum(ages)} = {years}.",
                        f"Fark her yıl 2 kapandığından süre {years} / 2 = {num(F(years, 2))} yıl."])


@family(3, 2)
def birth_year(rng, v):
    year = rng.randint(2020, 2026)
    a, b = rng.randint(30, 60), rng.randint(5, 25)
    if (a - b) % 2:
        a += 1
    if v == 0:
        return Draft(f"{year} yılında bir dede {a + 2 * b} yaşında, torunu {b} yaşındadır.[br]Kaç yıl sonra dedenin yaşı "
                     f"torununun yaşının 3 katı olur?", F(a - b, 2),
                     {"difference_only": a + b, "difference_over_three": F(a + b, 3), "one_more": F(a - b, 2) + 1,
                      "difference_halved": F(a + b, 2)}, positive=True, params={"old": a + 2 * b, "young": b, "k": 3},
                     steps=[f"x yıl sonra: {a + 2 * b} + x = 3({b} + x).",
                            f"{a + 2 * b} + x = {3 * b} + 3x ise 2x = {a - b}, x = {num(F(a - b, 2))}."])
    born = year - b
    return Draft(f"{born} yılında doğan bir kişi, {year + a} yılında kaç yaşında olur?", a + b,
                 {"year_gap_wrong": a + b - 1, "one_year_more": a + b + 1, "only_added": a, "birth_last_digits": born % 100},
                 positive=True, params={"born": born, "year": year + a},
                 steps=["Kişinin yaşı, doğduğu yıldan istenen yıla kadar geçen yıl sayısıdır.",
                        f"{born} yılından {year + a} yılına {a + b} yıl geçer; yaşı {a + b}."])


# 7.4 İşçi ve Havuz Problemleri ---------------------------------------------------

@family(1, 2)
def two_workers(rng, v):
    while True:
        a, b = rng.randint(3, 30), rng.randint(3, 30)
        if a != b and (a * b) % (a + b) == 0:
            break
    (p, _, _, _), (q, _, _, _) = two_people(rng)
    together = a * b // (a + b)
    if v == 0:
        return Draft(f"{p} bir işi tek başına {a} günde, {q} aynı işi tek başına {b} günde bitirebiliyor.[br]İkisi birlikte "
                     f"bu işi kaç günde bitirir?", together,
                     {"mean": F(a + b, 2), "sum": a + b, "difference": abs(a - b), "faster_only": min(a, b)},
                     positive=True, params={"a": a, "b": b, "ask": "together"},
                     steps=[f"Bir günde {p} işin 1/{a}, {q} 1/{b} kısmını yapar.",
                            f"Birlikte bir günde 1/{a} + 1/{b} = 1/{together} kısmını yaparlar; birlikte süre {together} gün."])
    return Draft(f"{p} ile {q} birlikte bir işi {together} günde bitiriyor. {p} bu işi tek başına {a} günde bitirebiliyor."
                 f"[br]{q} bu işi tek başına kaç günde bitirir?", b,
                 {"difference": abs(a - together), "sum": a + together, "rates_subtracted_wrong": F(a * together, a + together),
                  "same_as_first": a}, positive=True, params={"a": a, "together": together, "ask": "alone"},
                 steps=[f"Birlikte bir günde işin 1/{together}, {p} tek başına 1/{a} kısmını yapar.",
                        f"{q} bir günde 1/{together} − 1/{a} = 1/{b} kısmını yapar; işi bitirme süresi {b} gün."])


@family(2, 2)
def fill_and_drain(rng, v):
    while True:
        fill, drain = rng.randint(2, 12), rng.randint(3, 20)
        if drain > fill and (fill * drain) % (drain - fill) == 0:
            break
    hours = fill * drain // (drain - fill)
    if v == 0:
        return Draft(f"Bir havuzu A musluğu tek başına {fill} saatte dolduruyor, B musluğu ise dolu havuzu {drain} saatte "
                     f"boşaltıyor.[br]Havuz boşken iki musluk birlikte açılırsa havuz kaç saatte dolar?", hours,
                     {"both_filling": F(fill * drain, fill + drain), "difference": drain - fill, "sum": fill + drain,
                      "fill_only": fill}, positive=True, params={"fill": fill, "drain": drain, "ask": "both"},
                     steps=[f"A bir saatte havuzun 1/{fill} kısmını doldurur, B 1/{drain} kısmını boşaltır.",
                            f"Birlikte bir saatte 1/{fill} − 1/{drain} = 1/{hours} kısmı dolar; dolma süresi {hours} saat."])
    first = rng.randint(1, fill - 1) if fill > 1 else 1
    rest = F(1) - F(first, fill)
    with_both = rest / (F(1, fill) - F(1, drain))
    return Draft(f"Bir havuzu A musluğu tek başına {fill} saatte dolduruyor, B musluğu dolu havuzu {drain} saatte "
                 f"boşaltıyor. Boş havuza önce yalnız A musluğu {first} saat açılıyor, sonra B musluğu da açılıyor.[br]Havuz "
                 f"B musluğu açıldıktan kaç saat sonra dolar?", with_both,
                 {"drain_ignored": fill - first, "both_filling": rest / (F(1, fill) + F(1, drain)),
                  "whole_pool": hours, "total_time": with_both + first}, positive=True,
                 params={"fill": fill, "drain": drain, "first": first, "ask": "later"},
                 steps=[f"A {first} saatte havuzun {_part(first, fill)} kısmını doldurur; {num(rest)} kısmı kalır.",
                        f"İki musluk birlikte bir saatte 1/{fill} − 1/{drain} = 1/{hours} kısmı doldurur.",
                        f"Kalan kısmın dolma süresi {num(rest)} · {hours} = {num(with_both)} saat."])


@family(2, 2)
def more_workers(rng, v):
    while True:
        workers, days = rng.randint(3, 12), rng.randint(4, 24)
        new = rng.randint(2, 16)
        if new != workers and (workers * days) % new == 0:
            break
    if v == 0:
        return Draft(f"{workers} işçi bir işi {days} günde bitiriyor.[br]Aynı güçteki {new} işçi bu işi kaç günde bitirir?",
                     workers * days // new,
                     {"direct_proportion": F(days * new, workers), "same_days": days, "difference_used": days + workers - new,
                      "product": workers * days}, positive=True, params={"workers": workers, "days": days, "new": new},
                     steps=[f"İş {workers} · {days} = {workers * days} işçi-gündür.",
                            f"{new} işçi için süre {workers * days} / {new} = {workers * days // new} gün."])
    after = rng.randint(1, days - 1)
    left = workers * (days - after)
    extra = rng.randint(1, 6)
    if left % (workers + extra):
        return more_workers(rng, v)
    return Draft(f"{workers} işçi bir işi {days} günde bitirecektir. {after} gün çalıştıktan sonra ekibe aynı güçte {extra} "
                 f"işçi daha katılıyor.[br]Kalan iş kaç günde biter?", left // (workers + extra),
                 {"plan_kept": days - after, "whole_job": workers * days // (workers + extra) if (workers * days) % (workers + extra) == 0
                  else days - after - 1, "extra_only": left // extra if left % extra == 0 else days, "total_days": after + left // (workers + extra)},
                 positive=True, params={"workers": workers, "days": days, "after": after, "extra": extra},
                 steps=[f"{after} gün sonra kalan iş {workers} · {days - after} = {left} işçi-gündür.",
                        f"{workers + extra} işçi için süre {left} / {workers + extra} = {left // (workers + extra)} gün."])


@family(3, 2)
def identical_taps(rng, v):
    taps, hours = rng.randint(3, 8), rng.randint(2, 12)
    open_taps = rng.randint(2, 10)
    if open_taps == taps or (taps * hours) % open_taps:
        return identical_taps(rng, v)
    if v == 0:
        return Draft(f"Özdeş {taps} musluk boş bir havuzu birlikte {hours} saatte dolduruyor.[br]Aynı havuzu bu musluklarla "
                     f"özdeş {open_taps} musluk kaç saatte doldurur?", taps * hours // open_taps,
                     {"direct_proportion": F(hours * open_taps, taps), "same_hours": hours, "one_tap": taps * hours,
                      "difference_used": hours + taps - open_taps}, positive=True,
                     params={"taps": taps, "hours": hours, "open": open_taps},
                     steps=[f"Tek musluk havuzu {taps} · {hours} = {taps * hours} saatte doldurur.",
                            f"{open_taps} musluk için süre {taps * hours} / {open_taps} = {taps * hours // open_taps} saat."])
    return Draft(f"Özdeş {taps} musluk boş bir havuzu birlikte {hours} saatte dolduruyor.[br]Bu musluklardan yalnız biri "
                 f"açık kalırsa havuz kaç saatte dolar?", taps * hours,
                 {"hours_over_taps": F(hours, taps), "same_hours": hours, "sum": taps + hours, "one_less_tap": (taps - 1) * hours},
                 positive=True, params={"taps": taps, "hours": hours, "open": 1},
                 steps=["Musluklar özdeş olduğundan tek musluk, hepsinin birlikte harcadığı sürenin musluk sayısı katını harcar.",
                        f"{taps} · {hours} = {taps * hours} saat."])


@family(3, 2)
def paint_rooms(rng, v):
    a, b = rng.choice([(6, 3), (12, 4), (10, 15), (12, 6), (20, 5), (8, 24), (6, 12)])
    together = F(a * b, a + b)
    rooms = rng.randint(2, 4)
    if v == 0:
        return Draft(f"Bir boyacı bir odayı {a} saatte, çırağı {b} saatte boyuyor. İkisi birlikte çalışarak aynı "
                     f"büyüklükteki {rooms} odayı kaç saatte boyar?", together * rooms,
                     {"one_room": together, "times_sum": (a + b) * rooms, "mean_used": F(a + b, 2) * rooms,
                      "faster_alone": min(a, b) * rooms}, positive=True, params={"a": a, "b": b, "rooms": rooms},
                     steps=[f"Birlikte bir saatte 1/{a} + 1/{b} = {num(F(1, a) + F(1, b))} oda boyarlar; bir oda "
                            f"{num(together)} saatte biter.", f"{rooms} oda için süre {rooms} · {num(together)} = {num(together * rooms)} saat."])
    hours = rng.randint(1, min(a, b) - 1)
    done = hours * (F(1, a) + F(1, b))
    rest_time = (1 - done) * a
    if done >= 1 or rest_time.denominator != 1:   # a time of a story in whole hours
        return paint_rooms(rng, v)
    return Draft(f"Bir boyacı bir odayı {a} saatte, çırağı {b} saatte boyuyor. İkisi birlikte {hours} saat çalıştıktan sonra "
                 f"çırak ayrılıyor.[br]Boyacı kalan işi kaç saatte bitirir?", rest_time,
                 {"apprentice_alone": (1 - done) * b, "whole_alone": a - hours, "together_rest": (1 - done) * together,
                  "work_done_as_time": done * a, "time_from_the_start": hours + rest_time,
                  "apprentice_time_left": b - hours}, positive=True, params={"a": a, "b": b, "hours": hours},
                 steps=[f"Birlikte bir saatte 1/{a} + 1/{b} = {num(F(1, a) + F(1, b))} oda boyarlar; {hours} saatte "
                        f"{num(done)} kısmı biter, {num(1 - done)} kısmı kalır.",
                        f"Boyacının kalan iş için süresi {num(1 - done)} · {a} = {num(rest_time)} saat."])


@family(2, 2)
def three_taps(rng, v):
    while True:
        a, b, c = rng.randint(2, 12), rng.randint(2, 12), rng.randint(4, 24)
        rate = F(1, a) + F(1, b) - F(1, c)
        if a != b and rate > 0 and (1 / rate).denominator == 1:
            break
    if v == 0:
        return Draft(f"Bir havuzu A musluğu {a} saatte, B musluğu {b} saatte dolduruyor; C musluğu dolu havuzu {c} saatte "
                     f"boşaltıyor.[br]Boş havuza üç musluk birlikte açılırsa havuz kaç saatte dolar?", 1 / rate,
                     {"drain_as_fill": 1 / (F(1, a) + F(1, b) + F(1, c)), "drain_ignored": 1 / (F(1, a) + F(1, b)),
                      "hours_combined": a + b - c if a + b > c else a + b, "mean": F(a + b + c, 3),
                      # The pool taken as EKOK(a, b, c) litres: the volume, or the litres an hour, given as the time.
                      "volume_as_time": lcm(a, b, c), "hourly_litres_as_time": lcm(a, b, c) * rate}, positive=True,
                     params={"fill": [a, b], "drain": [c]},
                     steps=[f"Bir saatte A havuzun 1/{a}, B 1/{b} kısmını doldurur; C 1/{c} kısmını boşaltır.",
                            f"Birlikte bir saatte 1/{a} + 1/{b} − 1/{c} = {num(rate)} kısmı dolar.",
                            f"Havuzun dolma süresi {num(1 / rate)} saat."])
    part = F(1, rng.choice([2, 3, 4, 5]))
    hours = rng.randint(1, 6)
    return Draft(f"Bir musluk boş bir havuzun {fraction_words(part, 'sini')} {hours} saatte dolduruyor.[br]Bu musluk havuzun "
                 f"tamamını kaç saatte doldurur?", hours * part.denominator,
                 {"part_only": hours, "divided": F(hours, part.denominator), "rest_only": hours * (part.denominator - 1),
                  "one_more": hours * part.denominator + 1, "added_not_multiplied": hours + part.denominator},
                 positive=True, params={"part": part, "hours": hours},
                 steps=[f"Havuzun tamamı, {num(part)} kısmın {part.denominator} katıdır.",
                        f"{part.denominator} · {hours} = {hours * part.denominator} saat."])


@family(1, 2)
def rate_of_work(rng, v):
    a = rng.randint(2, 12)
    hours = rng.randint(1, a - 1) if a > 1 else 1
    if v == 0:
        return Draft(f"Bir işçi bir işi {a} günde bitiriyor.[br]Bu işçi {hours} günde işin kaçta kaçını bitirir?",
                     F(hours, a), {"rest_instead": 1 - F(hours, a), "flipped": F(a, hours), "one_day": F(1, a),
                                   "days_over_total": F(hours, a + hours)}, params={"a": a, "t": hours, "ask": "part"},
                     steps=[f"İşçi bir günde işin 1/{a} kısmını bitirir.", f"{hours} günde bitirdiği kısım {hours} · 1/{a} = {_part(hours, a)}."])
    return Draft(f"Bir musluk boş bir depoyu {a} saatte dolduruyor.[br]{hours} saat sonra deponun kaçta kaçı boş kalır?",
                 1 - F(hours, a), {"full_part": F(hours, a), "flipped": F(a - hours, hours), "one_hour": F(1, a),
                                   "hours_left": F(a - hours)}, params={"a": a, "t": hours, "ask": "empty"},
                 steps=[f"Musluk bir saatte deponun 1/{a} kısmını doldurur; {hours} saatte {_part(hours, a)} kısmı dolar.",
                        f"Boş kalan: 1 − {num(F(hours, a))} = {num(1 - F(hours, a))}."])


# 7.5 Hareket Problemleri ---------------------------------------------------------

@family(1, 2)
def distance_speed_time(rng, v):
    speed = rng.randint(3, 12) * 10
    minutes = rng.choice([15, 30, 45, 90, 120, 150])
    dist = F(speed * minutes, 60)
    if dist.denominator != 1:
        return distance_speed_time(rng, v)
    if v == 0:
        return Draft(f"Saatte {speed} km hızla giden bir araç {minutes} dakikada kaç km yol alır?", dist,
                     {"minutes_as_hundredths": F(speed * minutes, 100), "doubled": dist * 2, "added": dist + speed,
                      "minutes_as_hours": speed * minutes}, positive=True, params={"speed": speed, "minutes": minutes},
                     steps=[f"{minutes} dakika {dec(F(minutes, 60))} saattir.",
                            f"Yol = hız · zaman = {speed} · {dec(F(minutes, 60))} = {num(dist)} km."])
    hours = rng.randint(2, 6)
    return Draft(f"{speed * hours} km'lik yolu {hours} saatte alan bir aracın saatteki ortalama hızı kaç km'dir?", speed,
                 {"multiplied": speed * hours * hours, "distance_only": speed * hours, "hours_added": speed + hours,
                  "halved": F(speed, 2)}, positive=True, params={"distance": speed * hours, "hours": hours},
                 steps=["Ortalama hız = alınan yol / geçen zaman.", f"{speed * hours} / {hours} = {speed} km."])


@family(2, 2)
def meeting(rng, v):
    v1, v2 = rng.randint(4, 12) * 10, rng.randint(3, 10) * 10
    t = rng.randint(2, 6)
    d = (v1 + v2) * t
    if v == 0:
        return Draft(f"Aralarında {d} km bulunan iki şehirden, saatteki hızları {v1} km ve {v2} km olan iki araç aynı anda "
                     f"birbirlerine doğru yola çıkıyor.[br]Araçlar kaç saat sonra karşılaşır?", t,
                     {"speed_difference": F(d, abs(v1 - v2)) if v1 != v2 else t + 2, "faster_alone": F(d, max(v1, v2)),
                      "slower_alone": F(d, min(v1, v2)), "one_off": t + 1}, positive=True,
                     params={"d": d, "v1": v1, "v2": v2, "ask": "time"},
                     steps=[f"Araçlar birbirine yaklaştığından aradaki yol her saat {v1} + {v2} = {v1 + v2} km kısalır.",
                            f"Karşılaşma süresi {num(d)} / {v1 + v2} = {t} saat."])
    return Draft(f"Aralarında {d} km bulunan iki şehirden, saatteki hızları {v1} km ve {v2} km olan iki araç aynı anda "
                 f"birbirlerine doğru yola çıkıyor.[br]Karşılaştıklarında hızı {v1} km olan araç kaç km yol almıştır?",
                 v1 * t, {"other_car": v2 * t, "half_way": F(d, 2), "one_hour": v1, "difference": abs(v1 - v2) * t},
                 positive=True, params={"d": d, "v1": v1, "v2": v2, "ask": "distance"},
                 steps=[f"Aradaki yol her saat {v1} + {v2} = {v1 + v2} km kısalır; {num(d)} / {v1 + v2} = {t} saat sonra karşılaşırlar.",
                        f"Hızı {v1} km olan aracın aldığı yol {v1} · {t} = {v1 * t} km."])


@family(2, 2)
def return_trip(rng, v):
    speed, t = rng.randint(4, 10) * 10, rng.randint(2, 6)
    d = speed * t
    faster = rng.choice([k for k in range(10, 60, 10) if d % (speed + k) == 0] or [0])
    if faster == 0:
        return return_trip(rng, v)
    back = d // (speed + faster)
    if v == 0:
        return Draft(f"Bir araç A şehrinden B şehrine saatte {speed} km hızla {t} saatte gidiyor.[br]Dönüşte hızını saatte "
                     f"{faster} km artırırsa B'den A'ya kaç saatte döner?", back,
                     {"same_time": t, "slower_instead": F(d, speed - faster) if speed > faster else t + 2,
                      "one_hour_less": t - 1 if t - 1 != back else t + 1, "distance_over_increase": F(d, faster)},
                     positive=True, params={"speed": speed, "t": t, "faster": faster, "ask": "back"},
                     steps=[f"Yol {speed} · {t} = {d} km'dir.",
                            f"Dönüşte hız {speed} + {faster} = {speed + faster} km; süre {d} / {speed + faster} = {back} saat."])
    return Draft(f"Bir araç A şehrinden B şehrine saatte {speed} km hızla {t} saatte gidiyor; dönüşte hızını saatte {faster} "
                 f"km artırıyor.[br]Gidiş-dönüş toplam kaç saat sürer?", t + back,
                 {"twice_going": 2 * t, "return_only": back, "going_only": t, "twice_return": 2 * back},
                 positive=True, params={"speed": speed, "t": t, "faster": faster, "ask": "total"},
                 steps=[f"Yol {speed} · {t} = {d} km'dir.",
                        f"Dönüşte hız {speed} + {faster} = {speed + faster} km; süre {d} / {speed + faster} = {back} saat.",
                        f"Gidiş-dönüş {t} + {back} = {t + back} saat."])


@family(2, 2)
def average_speed(rng, v):
    while True:
        v1, v2 = rng.randint(3, 12) * 10, rng.randint(3, 12) * 10
        if v1 != v2 and (2 * v1 * v2) % (v1 + v2) == 0:
            break
    avg = 2 * v1 * v2 // (v1 + v2)
    if v == 0:
        return Draft(f"Bir araç bir yolu gidişte saatte {v1} km, dönüşte aynı yolu saatte {v2} km hızla alıyor.[br]Aracın "
                     f"gidiş-dönüş boyunca ortalama hızı saatte kaç km'dir?", avg,
                     {"arithmetic_mean": F(v1 + v2, 2), "difference": abs(v1 - v2), "sum": v1 + v2, "faster": max(v1, v2)},
                     positive=True, params={"v1": v1, "v2": v2, "kind": "same_distance"},
                     steps=[f"Yolu {v1 * v2 // gcd(v1, v2)} km alalım: gidiş {v1 * v2 // gcd(v1, v2)} / {v1} = {v2 // gcd(v1, v2)} "
                            f"saat, dönüş {v1 * v2 // gcd(v1, v2)} / {v2} = {v1 // gcd(v1, v2)} saat sürer.",
                            f"Ortalama hız = toplam yol / toplam süre = {num(2 * v1 * v2 // gcd(v1, v2))} / "
                            f"{(v1 + v2) // gcd(v1, v2)} = {avg} km."])
    t1, t2 = rng.randint(1, 4), rng.randint(1, 4)
    avg2 = F(v1 * t1 + v2 * t2, t1 + t2)
    if avg2.denominator != 1:
        return average_speed(rng, v)
    return Draft(f"Bir araç {t1} saat saatte {v1} km, sonra {t2} saat saatte {v2} km hızla gidiyor.[br]Aracın bütün yol "
                 f"boyunca ortalama hızı saatte kaç km'dir?", avg2,
                 {"arithmetic_mean": F(v1 + v2, 2), "total_distance": v1 * t1 + v2 * t2,
                  "harmonic_mean": F(2 * v1 * v2, v1 + v2), "hours_swapped": F(v1 * t2 + v2 * t1, t1 + t2)},
                 positive=True, params={"v1": v1, "v2": v2, "t1": t1, "t2": t2, "kind": "times"},
                 steps=[f"Toplam yol {t1} · {v1} + {t2} · {v2} = {v1 * t1 + v2 * t2} km, toplam süre {t1} + {t2} = {t1 + t2} saat.",
                        f"Ortalama hız {v1 * t1 + v2 * t2} / {t1 + t2} = {num(avg2)} km."])


def _catch_up_steps(slow, fast, head):
    gap = slow * head
    return [f"Otomobil yola çıktığında kamyon {slow} · {head} = {gap} km öndedir.",
            f"Aradaki uzaklık her saat {fast} − {slow} = {fast - slow} km kapanır.",
            f"Yetişme süresi {_quot(gap, fast - slow)} saat."]


@family(3, 2)
def catch_up(rng, v):
    slow, fast = rng.randint(3, 8) * 10, None
    fast = slow + rng.randint(1, 4) * 10
    head = rng.randint(1, 3)
    gap = slow * head
    t = F(gap, fast - slow)
    if t.denominator != 1:
        return catch_up(rng, v)
    if v == 0:
        return Draft(f"Saatte {slow} km hızla giden bir kamyon yola çıktıktan {head} saat sonra, aynı yerden saatte {fast} km "
                     f"hızla bir otomobil aynı yöne yola çıkıyor.[br]Otomobil kamyona kaç saatte yetişir?", t,
                     {"speeds_added": F(gap, fast + slow), "head_start": head, "gap_over_fast": F(gap, fast),
                      "total_time": t + head, "speed_difference": fast - slow, "gap_as_time": gap}, positive=True,
                     params={"slow": slow, "fast": fast, "head": head, "ask": "time"},
                     steps=_catch_up_steps(slow, fast, head))
    return Draft(f"Saatte {slow} km hızla giden bir kamyon yola çıktıktan {head} saat sonra, aynı yerden saatte {fast} km "
                 f"hızla bir otomobil aynı yöne yola çıkıyor.[br]Otomobil kamyona yetiştiğinde başlangıçtan kaç km "
                 f"uzaktadır?", fast * t,
                 {"gap_only": gap, "slow_distance_wrong": slow * t, "speed_sum": (fast + slow) * t, "one_hour": fast},
                 positive=True, params={"slow": slow, "fast": fast, "head": head, "ask": "distance"},
                 steps=_catch_up_steps(slow, fast, head) + [f"Otomobilin bu sürede aldığı yol {fast} · {num(t)} = {num(fast * t)} km."])


@family(3, 2)
def river_boat(rng, v):
    boat, current = rng.randint(3, 8) * 5, rng.randint(1, 4) * 5
    if current >= boat:
        return river_boat(rng, v)
    t = rng.randint(1, 4)
    d = (boat + current) * t
    back = F(d, boat - current)
    if v == 0 and back.denominator != 1:   # the way back in whole hours
        return river_boat(rng, v)
    if v == 0:
        return Draft(f"Durgun sudaki hızı saatte {boat} km olan bir tekne, hızı saatte {current} km olan bir nehirde akıntı "
                     f"yönünde {d} km yolu {t} saatte alıyor.[br]Tekne aynı yolu akıntıya karşı kaç saatte döner?", back,
                     {"same_time": t, "current_ignored": F(d, boat), "both_with_current": F(d, boat + current) + 1,
                      "speeds_swapped": F(d, current) if current else t, "round_trip": back + t,
                      **({"current_taken_twice": F(d, boat - 2 * current)} if boat > 2 * current else {})}, positive=True,
                     params={"boat": boat, "current": current, "d": d, "ask": "back"},
                     steps=[f"Akıntı yönünde hız {boat} + {current} = {boat + current} km'dir (yol {d} km).",
                            f"Akıntıya karşı hız {boat} − {current} = {boat - current} km'dir.",
                            f"Dönüş süresi {_quot(d, boat - current)} saat."])
    return Draft(f"Bir tekne akıntı yönünde saatte {boat + current} km, akıntıya karşı saatte {boat - current} km hızla "
                 f"gidiyor.[br]Akıntının hızı saatte kaç km'dir?", current,
                 {"boat_speed": boat, "difference_not_halved": 2 * current, "sum": 2 * boat, "ratio": F(boat + current, boat - current)},
                 positive=True, params={"down": boat + current, "up": boat - current, "ask": "current"},
                 steps=["Akıntı yönünde hız tekne + akıntı, akıntıya karşı hız tekne − akıntıdır; farkları akıntının 2 katıdır.",
                        f"Akıntı hızı ({boat + current} − {boat - current}) / 2 = {current} km."])


@family(3, 2)
def circular_track(rng, v):
    lap = rng.choice([300, 400, 500, 600])
    a, b = rng.randint(2, 6), rng.randint(1, 5)
    if a == b:
        a += 1
    if v == 0:
        t = F(lap, a + b)
        if t.denominator != 1:
            return circular_track(rng, v)
        return Draft(f"{lap} metrelik dairesel bir pistte iki koşucu aynı noktadan zıt yönlere koşmaya başlıyor. Hızları "
                     f"saniyede {a} m ve {b} m'dir.[br]Kaç saniye sonra ilk kez karşılaşırlar?", t,
                     {"same_direction": F(lap, abs(a - b)), "half_lap": F(lap, 2 * (a + b)), "faster_lap": F(lap, max(a, b)),
                      "double": 2 * t}, positive=True, params={"lap": lap, "a": a, "b": b, "dir": "opposite"},
                     steps=[f"Zıt yönde koşunca aralarındaki yol saniyede {a} + {b} = {a + b} m kapanır.",
                            f"Birlikte bir tur ({lap} m) koşunca karşılaşırlar: {_quot(lap, a + b)} saniye."])
    t = F(lap, abs(a - b))
    if t.denominator != 1:
        return circular_track(rng, v)
    return Draft(f"{lap} metrelik dairesel bir pistte iki koşucu aynı noktadan aynı yöne koşmaya başlıyor. Hızları "
                 f"saniyede {a} m ve {b} m'dir.[br]Hızlı koşucu yavaş olana kaç saniye sonra ilk kez tur bindirir?", t,
                 {"opposite_direction": F(lap, a + b), "faster_lap": F(lap, max(a, b)), "half": t / 2, "slower_lap": F(lap, min(a, b))},
                 positive=True, params={"lap": lap, "a": a, "b": b, "dir": "same"},
                 steps=[f"Aynı yönde hızlı olan saniyede {max(a, b)} − {min(a, b)} = {abs(a - b)} m fark atar.",
                        f"Bir tur ({lap} m) fark atınca tur bindirir: {_quot(lap, abs(a - b))} saniye."])


# 7.6 Sayısal Mantık --------------------------------------------------------------

@family(1, 2)
def next_term(rng, v):
    a = rng.randint(1, 6)
    if v == 0:
        m, c = rng.choice([2, 3]), rng.randint(1, 3)
        terms = [a]
        for _ in range(4):
            terms.append(terms[-1] * m + c)
        shown = ", ".join(str(t) for t in terms[:4])
        return Draft(f"{shown}, ?[br]Yukarıdaki sayı dizisinde her terim, bir önceki terimden aynı kuralla elde "
                     f"edilmektedir.[br]Buna göre soru işareti yerine hangi sayı gelmelidir?", terms[4],
                     {"times_only": terms[3] * m, "plus_only": terms[3] + c, "difference_repeated": terms[3] + (terms[3] - terms[2]),
                      "one_step_more": terms[4] * m + c}, positive=True, params={"terms": terms[:4], "m": m, "c": c},
                     steps=[f"Kural: her terim bir öncekinin {m} katının {c} fazlasıdır ({terms[0]} · {m} + {c} = {terms[1]}, "
                            f"{terms[1]} · {m} + {c} = {terms[2]}).", f"Soru işareti: {terms[3]} · {m} + {c} = {terms[4]}."])
    d = rng.randint(1, 4)
    terms = [a]
    for k in range(5):
        terms.append(terms[-1] + d + k)
    shown = ", ".join(str(t) for t in terms[:5])
    return Draft(f"{shown}, ?[br]Yukarıdaki sayı dizisi belli bir kurala göre devam etmektedir.[br]Buna göre soru "
                 f"işareti yerine hangi sayı gelmelidir?", terms[5],
                 {"same_difference": terms[4] + (terms[4] - terms[3]), "difference_doubled": terms[4] + 2 * (terms[4] - terms[3]),
                  "sum_of_last_two": terms[3] + terms[4],
                  "difference_grows_by_two": terms[4] + (terms[4] - terms[3]) + 2,
                  "first_difference_repeated": terms[4] + (terms[1] - terms[0])}, positive=True,
                 params={"terms": terms[:5]},
                 steps=[f"Ardışık farklar {d}, {d + 1}, {d + 2}, {d + 3}; her fark bir öncekinden 1 fazladır.",
                        f"Sıradaki fark {d + 4}: {terms[4]} + {d + 4} = {terms[5]}."])


@family(2, 2)
def digit_clues(rng, v):
    if v == 0:
        b = rng.randint(1, 4)
        a, c = 2 * b, b + rng.randint(1, 4)
        if c > 9:
            c = 9
        return Draft(f"Üç basamaklı ABC sayısında A = 2B ve C = B + {c - b} eşitlikleri vardır. Rakamlar toplamı "
                     f"{ek(a + b + c, 'dir')}.[br]ABC sayısı kaçtır?", 100 * a + 10 * b + c,
                     {"digits_reversed": 100 * c + 10 * b + a, "a_and_b_swapped": 100 * b + 10 * a + c,
                      "digit_sum": a + b + c, "middle_doubled": 100 * a + 20 * b + c}, positive=True,
                     params={"k": c - b, "s": a + b + c},
                     steps=[f"A ve C'yi B ile yazalım: 2B + B + B + {c - b} = 4B + {c - b} = {a + b + c}.",
                            f"4B = {4 * b}, B = {b}; A = {a}, C = {c}.", f"ABC = {100 * a + 10 * b + c}."])
    while True:
        a, b = rng.randint(1, 8), rng.randint(2, 9)
        if b > a:
            break
    return Draft(f"İki basamaklı bir sayının rakamlarının yeri değiştirilince sayı {9 * (b - a)} artıyor. Rakamlarının "
                 f"toplamı {ek(a + b, 'dir')}.[br]Bu sayı kaçtır?", 10 * a + b,
                 {"reversed": 10 * b + a, "difference_as_number": 9 * (b - a), "sum_as_number": a + b,
                  "digits_multiplied": a * b}, positive=True, params={"rise": 9 * (b - a), "s": a + b},
                 steps=[f"AB sayısı BA olunca 9 · (B − A) artar: 9 · (B − A) = {9 * (b - a)}, B − A = {b - a}.",
                        f"A + B = {a + b} ile B = {b}, A = {a}; sayı {10 * a + b}."])


@family(2, 2)
def balance_scale(rng, v):
    if v == 0:
        a, b = rng.randint(2, 5), rng.randint(2, 5)
        c, d = rng.randint(2, 5), rng.randint(2, 5)
        n = a * c
        # a apples = b pears, c pears = d bananas; n apples = ? bananas
        bananas = F(n * b * d, a * c)
        if bananas.denominator != 1:
            return balance_scale(rng, v)
        return Draft(f"Bir terazide {a} elma {b} armudu, {c} armut da {d} muzu dengeliyor.[br]{n} elma kaç muzu dengeler?",
                     bananas, {"first_ratio_only": F(n * b, a), "ratios_added": n + b + d - a - c, "flipped": F(n * a * c, b * d),
                               "apples_kept": n}, positive=True, params={"a": a, "b": b, "c": c, "d": d, "n": n},
                     steps=[f"{n} elma, {a} elmanın {c} katıdır; {c} · {b} = {c * b} armudu dengeler.",
                            f"{c} armut {d} muzu dengelediğine göre {c * b} armudun dengelediği muz sayısı {b} · {d} = {num(bananas)}."])
    pen, eraser = rng.randint(3, 12), rng.randint(1, 6)
    return Draft(f"2 kalem ile 1 silgi {2 * pen + eraser} TL, 1 kalem ile 2 silgi {pen + 2 * eraser} TL'dir.[br]1 kalem ile 1 "
                 f"silginin toplam fiyatı kaç TL'dir?", pen + eraser,
                 {"bills_added": 3 * (pen + eraser), "pen_only": pen, "difference": pen - eraser if pen != eraser else 2 * pen,
                  "first_bill_halved": F(2 * pen + eraser, 2)}, positive=True,
                 params={"bills": [(2, 1, 2 * pen + eraser), (1, 2, pen + 2 * eraser)]},
                 steps=[f"İki tutarı toplayalım: 3 kalem ile 3 silgi {2 * pen + eraser} + {pen + 2 * eraser} = {3 * (pen + eraser)} TL.",
                        f"1 kalem ile 1 silgi {3 * (pen + eraser)} / 3 = {pen + eraser} TL."])


DAY_NAMES = ["pazartesi", "salı", "çarşamba", "perşembe", "cuma", "cumartesi", "pazar"]


@family(3, 2)
def calendar_logic(rng, v):
    if v == 0:
        first, day = rng.randrange(7), rng.randint(10, 31)
        return Draft(f"Bir ayın 1'i {DAY_NAMES[first]} gününe denk geliyor.[br]Aynı ayın {ek(day, 'i')} hangi güne denk gelir?",
                     DAY_NAMES[(first + day - 1) % 7],
                     {"one_day_late": DAY_NAMES[(first + day) % 7], "one_day_early": DAY_NAMES[(first + day - 2) % 7],
                      "from_monday": DAY_NAMES[(day - 1) % 7], "remainder_as_day": DAY_NAMES[day % 7]},
                     fmt=str.capitalize, params={"first": first, "day": day},
                     steps=[f"Ayın {ek(day, 'i')}, 1'inden {day - 1} gün sonradır; {day - 1} = 7 · {(day - 1) // 7} + {(day - 1) % 7}.",
                            "Her 7 günde aynı gün gelir; " + (f"{DAY_NAMES[first]} gününden {(day - 1) % 7} gün ilerleyince: "
                                                               if (day - 1) % 7 else "gün değişmez: ")
                            + f"{DAY_NAMES[(first + day - 1) % 7].capitalize()}."])
    d = rng.randint(1, 7)
    total = 3 * d + 21
    return Draft(f"Bir ayın ilk üç pazartesi gününün tarihleri toplamı {ek(total, 'dir')}.[br]Bu ayın ilk pazartesi günü "
                 f"ayın kaçıdır?", d, {"mean_date": d + 7, "third_monday": d + 14, "total_over_three": F(total, 3),
                                      "not_divided_by_three": 3 * d,
                                      "consecutive_days_assumed": F(total - 3, 3)},
                 positive=True, params={"total": total},
                 steps=[f"Pazartesiler birer hafta arayla gelir: x, x + 7 ve x + 14. Toplamları 3x + 21 = {total}.",
                        f"3x = {total - 21}, x = {d}."])


@family(3, 2)
def coin_payments(rng, v):
    total = rng.randint(15, 45)
    ways = [(f, (total - 5 * f) // 2) for f in range(total // 5 + 1) if (total - 5 * f) % 2 == 0]
    if not ways:
        return coin_payments(rng, v)
    if v == 0:
        return Draft(f"Yalnızca 5 TL'lik ve 2 TL'lik madeni paralar kullanılarak {total} TL kaç farklı biçimde ödenebilir?",
                     len(ways), {"fives_only_count": total // 5 + 1, "twos_only_count": total // 2, "one_missed": len(ways) - 1,
                                 "one_more": len(ways) + 1}, positive=True, params={"total": total, "ask": "ways"},
                     steps=[f"x tane 5 TL'lik kullanılırsa kalan {total} − 5x çift olmalıdır (2 TL'liklerle ödenir).",
                            "Uygun x değerleri: " + ", ".join(str(f) for f, _ in ways) + ".",
                            f"Her x bir ödeme biçimidir; biçim sayısı {len(ways)}."])
    fewest = min(f + t for f, t in ways)
    return Draft(f"Yalnızca 5 TL'lik ve 2 TL'lik madeni paralar kullanılarak {total} TL ödenecektir.[br]En az kaç madeni "
                 f"para kullanılır?", fewest,
                 {"most_coins": max(f + t for f, t in ways), "fives_rounded": total // 5, "divided_by_seven": total // 7,
                  "one_more": fewest + 1}, positive=True, params={"total": total, "ask": "fewest"},
                 steps=["En az para için olabildiğince çok 5 TL'lik kullanılır; kalan tutar çift olmalıdır.",
                        f"{max(f for f, _ in ways)} tane 5 TL'lik ve {min(t for _, t in ways)} tane 2 TL'lik: "
                        f"{max(f for f, _ in ways)} + {min(t for _, t in ways)} = {fewest}."])


@family(3, 2)
def page_digits(rng, v):
    pages = rng.randint(40, 250)
    digits = sum(len(str(p)) for p in range(1, pages + 1))
    if v == 0:
        return Draft(f"Bir kitabın sayfaları 1'den başlayarak numaralandırılıyor ve bu iş için toplam {digits} rakam "
                     f"kullanılıyor.[br]Kitap kaç sayfadır?", pages,
                     {"digits_over_two": digits // 2, "digits_over_three": digits // 3, "one_digit_pages_ignored": (digits - 9) // 2 + 9 + 1,
                      "one_less": pages - 1}, positive=True, params={"digits": digits, "ask": "pages"},
                     steps=["1–9 arası sayfalar 9, 10–99 arası sayfalar 90 · 2 = 180 rakam alır (ikisi birlikte 189)."] +
                     ([f"Kalan {digits} − 9 = {digits - 9} rakam iki basamaklı {(digits - 9) // 2} sayfaya yeter.",
                       f"Sayfa sayısı 9 + {(digits - 9) // 2} = {pages}."] if pages < 100 else
                      [f"Kalan {num(digits)} − 189 = {digits - 189} rakam üç basamaklı {(digits - 189) // 3} sayfaya yeter.",
                       f"Sayfa sayısı 99 + {(digits - 189) // 3} = {pages}."]))
    return Draft(f"{pages} sayfalık bir kitabın sayfaları 1'den başlayarak numaralandırılıyor.[br]Bu iş için toplam kaç rakam "
                 f"kullanılır?", digits,
                 {"pages_times_two": 2 * pages, "pages_times_three": 3 * pages, "one_digit_forgotten": digits - 9,
                  "pages_only": pages}, positive=True, params={"pages": pages, "ask": "digits"},
                 steps=["1–9 arası 9 sayfa, her biri 1 rakam: 9 rakam."] +
                 ([f"10–{pages} arası {pages - 9} sayfa, her biri 2 rakam: {2 * (pages - 9)} rakam.",
                   f"Toplam 9 + {2 * (pages - 9)} = {num(digits)}."] if pages < 100 else
                  ["10–99 arası 90 sayfa, her biri 2 rakam: 180 rakam.",
                   f"100–{pages} arası {pages - 99} sayfa, her biri 3 rakam: {3 * (pages - 99)} rakam.",
                   f"Toplam 9 + 180 + {3 * (pages - 99)} = {num(digits)}."]))


@family(3, 2)
def height_order(rng, v):
    names = [p[0] for p in rng.sample(PEOPLE, 5)]
    order = names[:]            # tallest first
    rng.shuffle(order)
    facts = [(order[i], order[i + 1]) for i in range(4)]
    rng.shuffle(facts)
    text = "; ".join(f"{a}, {_from(b)} uzun" for a, b in facts[:3]) + f" ve {facts[3][0]}, {_from(facts[3][1])} uzundur."
    if v == 0:
        return Draft(f"Beş arkadaştan {text}[br]Bu beş arkadaştan en kısa olan kimdir?", order[4],
                     {f"not_shortest_{n}": n for n in order[:4]}, fmt=str,
                     params={"facts": facts, "names": names, "ask": "shortest"},
                     steps=["Bilgileri birleştirip uzundan kısaya sıralayalım: " + ", ".join(order) + ".",
                            f"En kısa olan: {order[4]}."])
    return Draft(f"Beş arkadaştan {text}[br]Boyca büyükten küçüğe sıralandığında ikinci sırada kim vardır?", order[1],
                 {f"other_{n}": n for n in order if n != order[1]}, fmt=str,
                 params={"facts": facts, "names": names, "ask": "second"},
                 steps=["Bilgileri birleştirip uzundan kısaya sıralayalım: " + ", ".join(order) + ".",
                        f"İkinci sırada olan: {order[1]}."])



# Statement items ---------------------------------------------------------------

@family(3, 2)
def race_statements(rng, v):
    """A race of five runners told in part; which statements about the finish are
    certain (or impossible)."""
    names = [p[0] for p in rng.sample(PEOPLE, 5)]
    a, b, c, d, e = names
    facts = [(f"{a}, {_from(b)} önce", f"{a} < {b}"), (f"{c}, {_from(a)} önce", f"{c} < {a}"),
             (f"{d}, {_from(b)} sonra", f"{d} > {b}"), (f"{e} ilk üçte değil", f"{e} > 3")]
    told = rng.sample(facts, 3)
    condition = " and ".join([f"len({{{', '.join(names)}}}) == 5"] + [c_ for _, c_ in told])
    pool = []
    for x, y in [(c, b), (a, d), (c, d), (e, a), (b, a), (d, c), (e, c), (a, e)]:
        pool.append((f"{x}, {_from(y)} öndedir.", f"{x} < {y}"))
    pool += [(f"{c} birinci olmuştur.", f"{c} == 1"), (f"{d} sonuncu olmuştur.", f"{d} == 5"),
             (f"{a} ikinci olmuştur.", f"{a} == 2")]
    story = ", ".join(t for t, _ in told[:2]) + f" ve {told[2][0]} bitirmiştir"
    draft = statement_draft(rng, f"Beş kişilik bir koşuda {story}."
                                 f"[br]Buna göre,", condition, {n: list(range(1, 6)) for n in names}, pool,
                            "sure" if v == 0 else "false")
    return draft or race_statements(rng, v)



# Tables ------------------------------------------------------------------------

CITY_LEGS = [("Ankara", "Kırıkkale", "Kırşehir"), ("İzmir", "Manisa", "Uşak"), ("Bursa", "Bilecik", "Eskişehir"),
             ("Adana", "Mersin", "Silifke"), ("Samsun", "Ordu", "Giresun")]


def _clock(minutes):
    return f"{minutes // 60:02d}.{minutes % 60:02d}"


@family(3, 2)
def timetable(rng, v):
    """A bus timetable as a table: arrival, departure and distance from the start at
    three stops; a speed read from it, with or without the stop."""
    a, b, c = rng.choice(CITY_LEGS)
    s1, s2 = rng.choice([60, 75, 80, 90]), rng.choice([60, 72, 80, 90, 96])
    t1, t2 = rng.choice([60, 80, 90, 100, 120]), rng.choice([45, 50, 75, 90, 105])
    if (s1 * t1) % 60 or (s2 * t2) % 60:
        return timetable(rng, v)
    d1, d2 = s1 * t1 // 60, s2 * t2 // 60
    wait = rng.choice([10, 15, 20, 30])
    start = rng.randint(12, 40) * 15
    rows = [[a, "—", _clock(start), "0"], [b, _clock(start + t1), _clock(start + t1 + wait), num(d1)],
            [c, _clock(start + t1 + wait + t2), "—", num(d1 + d2)]]
    image = lambda path: figures.table(path, "Otobüs Sefer Saatleri", ["Durak", "Varış", "Kalkış", "Uzaklık (km)"], rows)
    params = {"start": start, "t1": t1, "wait": wait, "t2": t2, "d1": d1, "d2": d2}
    intro = "Aşağıdaki tabloda bir otobüs seferinin saatleri ve uzaklıkları verilmiştir."
    if v == 0:
        return Draft(f"{intro}[br]Otobüsün {b} ile {c} arasındaki ortalama hızı saatte kaç km'dir?", F(d2 * 60, t2),
                     {"wait_included": F(d2 * 60, t2 + wait), "from_the_start": F((d1 + d2) * 60, t2), "first_leg": s1,
                      "whole_trip": F((d1 + d2) * 60, t1 + wait + t2), "minutes_as_hours": F(d2, t2) * 100},
                     positive=True, whole=True, image=image, image_kind="tablo", params=dict(params, ask="second"),
                     steps=[f"Tablodan {b}–{c} arası {d1 + d2} − {d1} = {d2} km, süre {_clock(start + t1 + wait)} ile "
                            f"{_clock(start + t1 + wait + t2)} arası {t2} dakikadır.",
                            f"Hız = {d2} · 60 / {t2} = {num(F(d2 * 60, t2))} km."])
    total = t1 + wait + t2
    return Draft(f"{intro}[br]Bekleme süresi de sayılırsa otobüsün {a}–{c} arasındaki ortalama hızı saatte kaç "
                 f"km'dir?", F((d1 + d2) * 60, total),
                 {"wait_left_out": F((d1 + d2) * 60, t1 + t2), "speeds_averaged": F(s1 + s2, 2), "first_leg": s1,
                  "second_leg": s2, "distance_only": d1 + d2}, positive=True, whole=True, image=image, image_kind="tablo",
                 params=dict(params, ask="whole"),
                 steps=[f"Toplam yol {num(d1 + d2)} km; süre {_clock(start)} ile {_clock(start + total)} arası "
                        f"{t1} + {wait} + {t2} = {total} dakikadır.",
                        f"Hız = {num(d1 + d2)} · 60 / {total} = {num(F((d1 + d2) * 60, total))} km."])


UNIT = {
    "no": 7,
    "name": "Problemler",
    "topics": [
        ("Sayı Problemleri", [times_plus, two_numbers, equal_after, consecutive_story, money_split, seats_and_rows,
                              bulk_price]),
        ("Kesir Problemleri", [part_known, rest_of_rest, spent_money, tank_fill, class_trip, salary_plan]),
        ("Yaş Problemleri", [parent_child, years_ago, age_difference, age_ratio, age_shift, siblings_sum, birth_year]),
        ("İşçi ve Havuz Problemleri", [two_workers, fill_and_drain, more_workers, three_taps, rate_of_work, identical_taps,
                                       paint_rooms]),
        ("Hareket Problemleri", [timetable, distance_speed_time, meeting, return_trip, average_speed, catch_up, river_boat,
                                 circular_track]),
        ("Sayısal Mantık", [race_statements, next_term, digit_clues, balance_scale, calendar_logic, coin_payments, page_digits,
                            height_order, tile_pattern, gear_train]),
    ],
}
