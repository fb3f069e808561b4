"""Unit 8: Yüzde, Kâr-Zarar ve Karışım."""
from fractions import Fraction as F

import figures
from families import family
from model import Draft
from turkish import PEOPLE, dec, ek, num, percent


def pct_fmt(v):
    return percent(v) if F(v).denominator == 1 else "%" + dec(v)


def money(v):
    return dec(v) if F(v).denominator != 1 else num(v)


def _shown(v):
    """A worked step's amount: as money() writes it, or as a fraction when it has no
    short decimal form (a draw whose answer has none is drawn again anyway)."""
    try:
        return money(v)
    except ValueError:
        return num(F(v))


def _of(amount, p):
    """p percent of an amount worked: "240 · 15/100 = 36"."""
    return f"{_shown(amount)} · {p}/100 = {_shown(F(amount) * p / 100)}"


# 8.1 Yüzde Problemleri -----------------------------------------------------------

@family(1, 2)
def percent_of(rng, v):
    p, whole = rng.choice([5, 10, 15, 20, 25, 30, 40, 60, 75]), rng.randint(2, 40) * 20
    if v == 0:
        return Draft(f"{ek(whole, 'in')} {percent(p, 'si')} kaçtır?", F(whole * p, 100),
                     {"tenth_slip": F(whole * p, 10), "rest": whole - F(whole * p, 100), "added": whole + p,
                      "divided_by_p": F(whole, p)}, fmt=money, positive=True, params={"whole": whole, "p": p, "ask": "part"},
                     steps=[f"{ek(whole, 'in')} %1'i {whole} / 100 = {_shown(F(whole, 100))}.",
                            f"{percent(p, 'si')} {p} · {_shown(F(whole, 100))} = {_shown(F(whole * p, 100))}."])
    part = F(whole * p, 100)
    return Draft(f"{percent(p, 'si')} {money(part)} olan sayı kaçtır?", whole,
                 {"part_taken_again": F(part * p, 100), "hundred_times": part * 100, "rest_based": part * (100 - p) / p,
                  "added": part + p}, fmt=money, positive=True, params={"part": part, "p": p, "ask": "whole"},
                 steps=[f"{percent(p, 'si')} {_shown(part)} ise %1'i {_shown(part)} / {p} = {_shown(part / p)}.",
                        f"Sayının tamamı (%100'ü) 100 · {_shown(part / p)} = {num(whole)}."])


@family(1, 2)
def what_percent(rng, v):
    total = rng.randint(3, 20) * 20
    part = rng.randint(1, total // 2)
    share = F(part * 100, total)
    if share.denominator != 1:
        return what_percent(rng, v)
    if v == 0:
        return Draft(f"{total} kişilik bir toplulukta {part} kişi gözlük kullanmaktadır.[br]Bu toplulukta gözlük kullananların "
                     f"oranı yüzde kaçtır?", share,
                     {"ratio_as_tenths": F(part, total) * 10, "others": 100 - share, "count_as_percent": part,
                      "doubled": share * 2}, fmt=pct_fmt, positive=True, params={"total": total, "part": part},
                     steps=[f"Gözlük kullananların oranı {part}/{total}; bunu yüzdeye çevirelim.",
                            f"{part} · 100 / {total} = {num(share)}, yani {pct_fmt(share)}."])
    return Draft(f"{total} soruluk bir sınavda {part} soruyu yanlış yapan bir öğrenci soruların yüzde kaçını doğru "
                 f"yapmıştır? (Boş soru yoktur.)", 100 - share,
                 {"wrong_share": share, "count_as_percent": total - part, "ratio_as_tenths": F(total - part, total) * 10,
                  "difference": abs(100 - 2 * share)}, fmt=pct_fmt, positive=True,
                 params={"total": total, "part": total - part},
                 steps=[f"Doğru yapılan soru {total} − {part} = {total - part}.",
                        f"{total - part} · 100 / {total} = {num(100 - share)}, yani {pct_fmt(100 - share)}."])


@family(2, 2)
def percent_chain(rng, v):
    p = rng.choice([10, 20, 25, 30, 40, 50])
    change = F(p * p, 100)
    if v == 0:
        return Draft(f"Bir ürünün fiyatı önce {percent(p)} artırılıyor, ardından yeni fiyat {percent(p)} indiriliyor.[br]Buna "
                     f"göre ürünün son fiyatı ilk fiyatına göre nasıl değişmiştir?", f"{pct_fmt(change)} azalmıştır",
                     {"changes_cancel": "Değişmemiştir", "wrong_direction": f"{pct_fmt(change)} artmıştır",
                      "doubled": f"{pct_fmt(2 * change)} azalmıştır", "one_change": f"{percent(p)} azalmıştır"}, fmt=str,
                     params={"steps": [p, -p]},
                     steps=[f"İlk fiyat 100 olsun; {percent(p)} artışla {100 + p} olur.",
                            f"{ek(100 + p, 'in')} {percent(p, 'si')} {_shown(F((100 + p) * p, 100))}; indirimle fiyat "
                            f"{_shown(F((100 + p) * (100 - p), 100))} olur.",
                            f"Fiyat 100'den {_shown(F((100 + p) * (100 - p), 100))} değerine inmiştir: {pct_fmt(change)} azalmıştır."])
    q = rng.choice([10, 20, 25, 50])
    total = (100 + p) * (100 + q) - 10000
    return Draft(f"Bir şehrin nüfusu bir yıl {percent(p)}, ertesi yıl {percent(q)} artmıştır.[br]İki yılda nüfus toplam yüzde "
                 f"kaç artmıştır?", F(total, 100),
                 {"rates_added": p + q, "rates_multiplied": F(p * q, 100), "second_only": q,
                  "compounded_wrong": p + q + F(p * q, 50)}, fmt=pct_fmt, positive=True, params={"steps": [p, q]},
                 steps=[f"Nüfus 100 olsun; ilk yıl {percent(p)} artışla {100 + p} olur.",
                        f"İkinci yıl {100 + p} · {100 + q}/100 = {_shown(F((100 + p) * (100 + q), 100))} olur.",
                        f"100'den {_shown(F((100 + p) * (100 + q), 100))} değerine çıkmıştır: artış {pct_fmt(F(total, 100))}."])


@family(2, 2)
def percent_more(rng, v):
    p, x = rng.choice([10, 20, 25, 30, 40, 50, 60]), rng.randint(2, 30) * 10
    if v == 0:
        more = F(x * (100 + p), 100)
        return Draft(f"Bir sayının {percent(p)} fazlası {money(more)} olduğuna göre, bu sayı kaçtır?", x,
                     {"percent_of_result": F(more * (100 - p), 100), "percent_as_number": more - p,
                      "wrong_base": F(more * 100, 100 - p), "percent_of_more": more - F(more * p, 100) + 1},
                     fmt=money, positive=True, params={"result": more, "p": p, "sign": 1},
                     steps=[f"Sayı 100 birim ise {percent(p)} fazlası {100 + p} birimdir.",
                            f"{100 + p} birim {_shown(more)} olduğundan sayı {_shown(more)} · 100 / {100 + p} = {num(x)}."])
    less = F(x * (100 - p), 100)
    return Draft(f"Bir sayının {percent(p)} eksiği {money(less)} olduğuna göre, bu sayı kaçtır?", x,
                 {"percent_of_result": F(less * (100 + p), 100), "percent_as_number": less + p,
                  "wrong_base": F(less * 100, 100 + p), "less_itself": less}, fmt=money, positive=True,
                 params={"result": less, "p": p, "sign": -1},
                 steps=[f"Sayı 100 birim ise {percent(p)} eksiği {100 - p} birimdir.",
                        f"{100 - p} birim {_shown(less)} olduğundan sayı {_shown(less)} · 100 / {100 - p} = {num(x)}."])


@family(3, 2)
def election_survey(rng, v):
    voters = rng.randint(5, 40) * 100
    turnout = rng.choice([60, 70, 75, 80, 90])
    share = rng.choice([20, 25, 30, 40, 45, 55])
    votes = F(voters * turnout * share, 10000)
    if votes.denominator != 1:
        return election_survey(rng, v)
    if v == 0:
        return Draft(f"Bir okuldaki {num(voters)} öğrencinin {percent(turnout, 'si')} temsilci seçiminde oy kullanmıştır. Oy "
                     f"kullananların {percent(share, 'si')} Ece'ye oy vermiştir.[br]Ece kaç oy almıştır?", votes,
                     {"of_all_students": F(voters * share, 100), "share_of_nonvoters": F(voters * (100 - turnout) * share, 10000),
                      "turnout_count": F(voters * turnout, 100),
                      "others_votes": F(voters * turnout, 100) - votes}, positive=True,
                     params={"voters": voters, "turnout": turnout, "share": share, "ask": "votes"},
                     steps=[f"Oy kullanan öğrenci {_of(voters, turnout)}.", f"Ece'nin oyu {_of(F(voters * turnout, 100), share)}."])
    return Draft(f"Bir ankete katılan {num(voters)} kişinin {percent(turnout, 'si')} soruya cevap vermiştir. Cevap "
                 f"verenlerin {percent(share, 'si')} \"evet\" demiştir.[br]\"Evet\" diyenler ankete katılanların yüzde kaçıdır?",
                 F(turnout * share, 100), {"rates_added": turnout + share if turnout + share <= 100 else turnout,
                                           "share_only": share, "turnout_only": turnout, "rest": 100 - F(turnout * share, 100)},
                 fmt=pct_fmt, positive=True, params={"turnout": turnout, "share": share, "ask": "share"},
                 steps=[f"\"Evet\" diyenler cevap verenlerin {percent(share, 'si')}, cevap verenler de katılanların "
                        f"{percent(turnout, 'si')}.", f"{turnout} · {share} / 100 = {_shown(F(turnout * share, 100))}, yani "
                                                       f"{pct_fmt(F(turnout * share, 100))}."])


@family(3, 2)
def salary_raise(rng, v):
    salary = rng.randint(15, 60) * 1000
    p = rng.choice([10, 15, 20, 25, 30])
    tax = rng.choice([10, 15, 20])
    if v == 0:
        new = F(salary * (100 + p), 100)
        return Draft(f"Bir çalışanın maaşı {num(salary)} TL'dir. Maaşına {percent(p)} zam yapılıyor, sonra yeni maaşından "
                     f"{percent(tax)} vergi kesiliyor.[br]Çalışanın eline kaç TL geçer?", F(new * (100 - tax), 100),
                     {"rates_combined": F(salary * (100 + p - tax), 100), "tax_forgotten": new,
                      "tax_on_old": new - F(salary * tax, 100), "raise_only": F(salary * p, 100),
                      "tax_added": F(salary * (100 + p + tax), 100), "raise_forgotten": F(salary * (100 - tax), 100)},
                     fmt=money, positive=True, params={"salary": salary, "p": p, "tax": tax},
                     steps=[f"Zamlı maaş {num(salary)} · {100 + p}/100 = {_shown(new)} TL.",
                            f"Vergiden sonra {_shown(new)} · {100 - tax}/100 = {_shown(F(new * (100 - tax), 100))} TL."])
    old = rng.randint(20, 80) * 5
    new = old + F(old * p, 100)
    if new.denominator != 1:
        return salary_raise(rng, v)
    return Draft(f"Bir kitabın fiyatı {old} TL'den {num(new)} TL'ye çıkmıştır.[br]Kitabın fiyatı yüzde kaç artmıştır?", p,
                 {"difference_as_percent": new - old, "new_base": F((new - old) * 100, new), "ratio": F(new * 100, old),
                  "tenth_slip": F(p, 10)}, fmt=pct_fmt, positive=True, params={"old": old, "new": new},
                 steps=[f"Artış {num(new)} − {old} = {num(new - old)} TL.",
                        f"{num(new - old)} · 100 / {old} = {p}, yani {pct_fmt(p)}."])


@family(3, 2)
def discount_budget(rng, v):
    price, p = rng.randint(10, 60) * 10, rng.choice([10, 20, 25, 30, 40])
    count = rng.randint(2, 5)
    if v == 0:
        after = F(price * (100 - p), 100)
        return Draft(f"Etiket fiyatı {price} TL olan bir ayakkabı {percent(p)} indirimde. {count} çift ayakkabı alan bir "
                     f"müşteri kaç TL öder?", after * count,
                     {"one_pair": after, "discount_amount": F(price * p, 100) * count, "full_price": price * count,
                      "discount_once": price * count - F(price * p, 100)}, fmt=money, positive=True,
                     params={"price": price, "p": p, "count": count},
                     steps=[f"Bir çiftin indirimli fiyatı {price} · {100 - p}/100 = {_shown(after)} TL.",
                            f"{count} çift: {count} · {_shown(after)} = {_shown(after * count)} TL."])
    return Draft(f"\"İkinci ürüne {percent(50)} indirim\" kampanyasında tanesi {price} TL olan üründen 2 tane alan bir "
                 f"müşteri toplamda yüzde kaç indirim kazanmış olur?", 25,
                 {"full_campaign": 50, "double_discount": 100, "no_saving": 0, "paid_share": 75}, fmt=pct_fmt,
                 params={"price": price}, extra={"key": price},
                 steps=[f"İki ürün 2 · {price} = {num(2 * price)} TL eder; ikinci üründe {price} / 2 = {_shown(F(price, 2))} TL "
                        f"indirim yapılır.", f"İndirim {_shown(F(price, 2))} / {num(2 * price)} = 1/4, yani {pct_fmt(25)}."])


# 8.2 Kâr ve Zarar Problemleri ----------------------------------------------------

@family(1, 2)
def sale_price(rng, v):
    cost, p = rng.randint(4, 40) * 10, rng.choice([10, 20, 25, 30, 40, 50])
    if v == 0:
        price = F(cost * (100 + p), 100)
        return Draft(f"Maliyeti {cost} TL olan bir ürün {percent(p)} kârla satılıyor.[br]Bu ürünün satış fiyatı kaç TL'dir?",
                     price, {"percent_as_lira": cost + p, "loss_instead": F(cost * (100 - p), 100),
                             "profit_only": F(cost * p, 100), "doubled_profit": cost + F(cost * p, 50)}, fmt=money,
                     positive=True, params={"cost": cost, "p": p},
                     steps=[f"Kâr {_of(cost, p)} TL.", f"Satış fiyatı {cost} + {_shown(F(cost * p, 100))} = {_shown(price)} TL."])
    price = F(cost * (100 - p), 100)
    return Draft(f"Maliyeti {cost} TL olan bir ürün {percent(p)} zararla satılıyor.[br]Bu ürünün satış fiyatı kaç TL'dir?",
                 price, {"percent_as_lira": cost - p, "profit_instead": F(cost * (100 + p), 100), "loss_only": F(cost * p, 100),
                         "doubled_loss": cost - F(cost * p, 50)}, fmt=money, positive=True, params={"cost": cost, "p": -p},
                 steps=[f"Zarar {_of(cost, p)} TL.", f"Satış fiyatı {cost} − {_shown(F(cost * p, 100))} = {_shown(price)} TL."])


@family(2, 2)
def cost_from_price(rng, v):
    cost, p = rng.randint(4, 40) * 10, rng.choice([10, 20, 25, 40, 50])
    if v == 0:
        price = F(cost * (100 + p), 100)
        return Draft(f"Bir ürün {percent(p)} kârla {money(price)} TL'ye satılıyor.[br]Bu ürünün maliyeti kaç TL'dir?", cost,
                     {"profit_from_price": price - F(price * p, 100), "percent_as_lira": price - p,
                      "price_itself": price, "loss_base": F(price * 100, 100 - p)}, fmt=money, positive=True,
                     params={"price": price, "p": p},
                     steps=[f"Maliyet 100 birim ise {percent(p)} kârla satış fiyatı {100 + p} birimdir.",
                            f"Maliyet {_shown(price)} · 100 / {100 + p} = {num(cost)} TL."])
    price = F(cost * (100 - p), 100)
    return Draft(f"Bir ürün {percent(p)} zararla {money(price)} TL'ye satılıyor.[br]Bu ürünün maliyeti kaç TL'dir?", cost,
                 {"loss_from_price": price + F(price * p, 100), "percent_as_lira": price + p, "price_itself": price,
                  "profit_base": F(price * 100, 100 + p)}, fmt=money, positive=True, params={"price": price, "p": -p},
                 steps=[f"Maliyet 100 birim ise {percent(p)} zararla satış fiyatı {100 - p} birimdir.",
                        f"Maliyet {_shown(price)} · 100 / {100 - p} = {num(cost)} TL."])


@family(2, 2)
def profit_rate(rng, v):
    cost = rng.randint(4, 40) * 10
    p = rng.choice([10, 20, 25, 30, 40, 50, 60])
    price = cost + F(cost * p, 100)
    if price.denominator != 1:
        return profit_rate(rng, v)
    if v == 0:
        return Draft(f"Maliyeti {cost} TL olan bir ürün {num(price)} TL'ye satılıyor.[br]Bu satıştan yüzde kaç kâr edilmiştir?",
                     p, {"profit_in_lira": price - cost, "price_base": F((price - cost) * 100, price),
                         "ratio": F(price * 100, cost), "tenth_slip": F(p, 10)}, fmt=pct_fmt, positive=True,
                     params={"cost": cost, "price": price},
                     steps=[f"Kâr {num(price)} − {cost} = {num(price - cost)} TL.",
                            f"Kâr oranı {num(price - cost)} · 100 / {cost} = {p}, yani {pct_fmt(p)}."])
    if (F((price - cost) * 100, price) * 100).denominator != 1:
        return profit_rate(rng, v)
    return Draft(f"Maliyeti {num(price)} TL olan bir ürün {cost} TL'ye satılıyor.[br]Bu satıştan yüzde kaç zarar edilmiştir?",
                 F((price - cost) * 100, price), {"cost_base_wrong": p, "loss_in_lira": price - cost,
                                                  "ratio": F(cost * 100, price), "profit_word": F(p, 2)},
                 fmt=pct_fmt, positive=True, params={"cost": price, "price": cost},
                 steps=[f"Zarar {num(price)} − {cost} = {num(price - cost)} TL.",
                        f"Zarar oranı {num(price - cost)} · 100 / {num(price)} = {_shown(F((price - cost) * 100, price))}, yani "
                        f"{pct_fmt(F((price - cost) * 100, price))}."])


@family(3, 2)
def shop_stock(rng, v):
    count, cost = rng.randint(20, 100), rng.randint(2, 20) * 5
    sold = rng.randint(count // 2, count - 5)
    price = cost + rng.randint(1, 6) * 5
    profit = sold * price - count * cost
    if v == 0:
        return Draft(f"Bir manav tanesi {cost} TL'den {count} kavun alıyor. Bunların {sold} tanesini tanesi {price} TL'den "
                     f"satıyor, kalanlar bozuluyor.[br]Manavın kârı ya da zararı kaç TL'dir? (Zarar ise eksi yazılmıştır.)",
                     profit, {"spoilt_ignored": sold * (price - cost), "all_sold": count * (price - cost),
                              "sign_slip": -profit, "revenue_only": sold * price}, params={"count": count, "cost": cost,
                                                                                         "sold": sold, "price": price},
                     steps=[f"Alış {count} · {cost} = {num(count * cost)} TL.", f"Satış {sold} · {price} = {num(sold * price)} TL.",
                            ("Kâr" if profit > 0 else "Zarar (eksi)" if profit < 0 else "Sonuç")
                            + f": {num(sold * price)} − {num(count * cost)} = {num(profit)} TL."])
    target = rng.choice([10, 20, 25])
    need = F(count * cost * (100 + target), 100 * sold)
    if (need * 100).denominator != 1:
        return shop_stock(rng, v)
    return Draft(f"Bir manav tanesi {cost} TL'den {count} kavun alıyor ve {count - sold} tanesi bozuluyor.[br]Toplamda "
                 f"{percent(target)} kâr etmek için kalan kavunların tanesini kaç TL'den satmalıdır?", need,
                 {"spoilt_ignored": F(cost * (100 + target), 100), "divided_by_spoilt": F(count * cost * (100 + target), 100 * (count - sold)),
                  "cost_only": F(count * cost, sold), "target_added": cost + target}, fmt=money, positive=True,
                 params={"count": count, "cost": cost, "sold": sold, "target": target},
                 steps=[f"Alış {count} · {cost} = {num(count * cost)} TL; {percent(target)} kâr için gelir "
                        f"{num(count * cost)} · {100 + target}/100 = {_shown(F(count * cost * (100 + target), 100))} TL olmalıdır.",
                        f"Satılacak kavun {count} − {count - sold} = {sold} tane.",
                        f"Tanesi {_shown(F(count * cost * (100 + target), 100))} / {sold} = {_shown(need)} TL."])


@family(3, 2)
def two_items(rng, v):
    c1, c2 = rng.randint(10, 50) * 10, rng.randint(10, 50) * 10
    p = rng.choice([10, 20, 25, 40, 50])
    if v == 0:
        total = F(c1 * (100 + p), 100) + F(c2 * (100 - p), 100)
        return Draft(f"Bir satıcı maliyeti {c1} TL olan telefonu {percent(p)} kârla, maliyeti {c2} TL olan kulaklığı "
                     f"{percent(p)} zararla satıyor.[br]Satıcı toplam kaç TL kâr ya da zarar eder? (Zarar eksi yazılmıştır.)",
                     total - c1 - c2,
                     {"rates_cancel": 0, "sign_slip": c1 + c2 - total, "profit_only": F(c1 * p, 100),
                      "loss_only": -F(c2 * p, 100)}, fmt=money, params={"costs": [c1, c2], "rates": [p, -p]},
                     steps=[f"Telefondan kâr {_of(c1, p)} TL.", f"Kulaklıktan zarar {_of(c2, p)} TL.",
                            f"Sonuç {_shown(F(c1 * p, 100))} − {_shown(F(c2 * p, 100))} = {_shown(total - c1 - c2)} TL."])
    price = rng.randint(10, 50) * 12
    return Draft(f"Bir satıcı iki ürünün her birini {price} TL'ye satıyor; birinden {percent(20)} kâr, diğerinden "
                 f"{percent(20)} zarar ediyor.[br]Satıcının toplam kârı ya da zararı kaç TL'dir? (Zarar eksi yazılmıştır.)",
                 2 * price - F(price * 100, 120) - F(price * 100, 80),
                 {"rates_cancel": 0, "sign_slip": F(price * 100, 120) + F(price * 100, 80) - 2 * price,
                  "rates_on_price": -F(price * 20, 100), "half_loss": F(2 * price - F(price * 100, 120) - F(price * 100, 80), 2)},
                 fmt=money, params={"price": price, "rate": 20},
                 steps=[f"Kâr edilen ürünün maliyeti {price} · 100 / 120 = {_shown(F(price * 100, 120))} TL.",
                        f"Zarar edilen ürünün maliyeti {price} · 100 / 80 = {_shown(F(price * 100, 80))} TL.",
                        f"Sonuç 2 · {price} − {_shown(F(price * 100, 120))} − {_shown(F(price * 100, 80))} = "
                        f"{_shown(2 * price - F(price * 100, 120) - F(price * 100, 80))} TL."])


@family(1, 2)
def profit_amount(rng, v):
    cost, price = rng.randint(5, 50) * 10, None
    price = cost + rng.randint(1, 20) * 5
    n = rng.randint(3, 20)
    if v == 0:
        return Draft(f"Tanesi {cost} TL'ye alınan ürünlerden {n} tanesi tanesi {price} TL'den satılıyor.[br]Toplam kâr kaç TL'dir?",
                     n * (price - cost), {"one_item": price - cost, "revenue": n * price, "cost_total": n * cost,
                                          "plus_instead": n * (price + cost)}, positive=True,
                     params={"cost": cost, "price": price, "n": n},
                     steps=[f"Bir üründen kâr {price} − {cost} = {price - cost} TL.",
                            f"{n} üründen {n} · {price - cost} = {num(n * (price - cost))} TL."])
    total = n * (price - cost)
    return Draft(f"Tanesi {cost} TL'ye alınan ürünler tanesi {price} TL'den satılıyor ve toplam {total} TL kâr ediliyor.[br]"
                 f"Kaç ürün satılmıştır?", n, {"divided_by_price": F(total, price), "divided_by_cost": F(total, cost),
                                               "profit_per_item": price - cost, "one_more": n + 1},
                 positive=True, params={"cost": cost, "price": price, "total": total},
                 steps=[f"Bir üründen kâr {price} − {cost} = {price - cost} TL.",
                        f"Satılan ürün {num(total)} / {price - cost} = {n}."])


@family(2, 2)
def markup_discount(rng, v):
    up, down = rng.choice([(50, 20), (25, 20), (40, 25), (60, 25), (20, 10), (50, 40)])
    if v == 0:
        return Draft(f"Bir mağaza ürünlerin etiket fiyatını maliyetin {percent(up)} fazlası olarak belirliyor. Bir ürün "
                     f"etiket fiyatından {percent(down)} indirimle satılıyor.[br]Bu satıştan yüzde kaç kâr edilir?",
                     F((100 + up) * (100 - down), 100) - 100,
                     {"rates_subtracted": up - down, "markup_only": up, "discount_on_cost": F(up * (100 - down), 100), "loss_assumed": -(down - F(up, 2))}, fmt=pct_fmt,
                     params={"up": up, "down": down},
                     steps=[f"Maliyet 100 olsun; etiket fiyatı {100 + up} olur.",
                            f"{percent(down)} indirimle {100 + up} · {100 - down}/100 = {_shown(F((100 + up) * (100 - down), 100))}.",
                            f"Kâr {_shown(F((100 + up) * (100 - down), 100))} − 100 = {_shown(F((100 + up) * (100 - down), 100) - 100)}, "
                            f"yani {pct_fmt(F((100 + up) * (100 - down), 100) - 100)}."])
    cost = rng.randint(4, 40) * 25
    label = F(cost * (100 + up), 100)
    sale = F(label * (100 - down), 100)
    return Draft(f"Maliyeti {cost} TL olan bir ürünün etiket fiyatı maliyetinin {percent(up)} fazlasıdır. Ürün etiket "
                 f"fiyatından {percent(down)} indirimle satılıyor.[br]Bu satıştan kaç TL kâr edilir?", sale - cost,
                 {"rates_subtracted": F(cost * (up - down), 100), "label_profit": label - cost, "discount_amount": label - sale,
                  "sale_price": sale}, fmt=money, params={"up": up, "down": down, "cost": cost},
                 steps=[f"Etiket fiyatı {cost} · {100 + up}/100 = {_shown(label)} TL.",
                        f"Satış fiyatı {_shown(label)} · {100 - down}/100 = {_shown(sale)} TL.",
                        f"Kâr {_shown(sale)} − {cost} = {_shown(sale - cost)} TL."])


# 8.3 Karışım Problemleri ---------------------------------------------------------

@family(1, 2)
def solute_amount(rng, v):
    total, p = rng.randint(2, 30) * 10, rng.choice([5, 10, 15, 20, 25, 30, 40])
    if v == 0:
        return Draft(f"Şeker oranı {percent(p)} olan {total} gram şekerli suda kaç gram şeker vardır?", F(total * p, 100),
                     {"water_instead": total - F(total * p, 100), "tenth_slip": F(total * p, 10), "percent_as_grams": p,
                      "added": total + p}, fmt=money, positive=True, params={"total": total, "p": p, "ask": "sugar"},
                     steps=[f"Şeker oranı {percent(p)}: her 100 gram şekerli suda {p} gram şeker vardır.", f"Şeker {_of(total, p)} gram."])
    sugar = F(total * p, 100)
    return Draft(f"İçinde {money(sugar)} gram tuz bulunan {total} gram tuzlu suyun tuz oranı yüzde kaçtır?", p,
                 {"water_base": F(sugar * 100, total - sugar), "grams_as_percent": sugar, "ratio_as_tenths": F(p, 10),
                  "rest": 100 - p}, fmt=pct_fmt, positive=True, params={"total": total, "salt": sugar, "ask": "rate"},
                 steps=[f"Tuz oranı = tuz / tuzlu su = {_shown(sugar)} / {total}.",
                        f"{_shown(sugar)} · 100 / {total} = {p}, yani {pct_fmt(p)}."])


@family(2, 2)
def add_water(rng, v):
    total, p = rng.randint(2, 20) * 20, rng.choice([10, 20, 25, 30, 40, 50])
    salt = F(total * p, 100)
    waters = [w for w in range(20, 220, 20) if (salt * 100 / (total + w)).denominator == 1]
    if v == 0:
        if not waters:
            return add_water(rng, v)
        water = rng.choice(waters)
        return Draft(f"Tuz oranı {percent(p)} olan {total} gram tuzlu suya {water} gram saf su ekleniyor.[br]Yeni karışımın tuz "
                     f"oranı yüzde kaçtır?", salt * 100 / (total + water),
                     {"rate_kept": p, "water_subtracted": salt * 100 / (total - water) if total > water else p + 5,
                      "rate_halved": F(p, 2), "salt_as_percent": salt}, fmt=pct_fmt,
                     positive=True, params={"total": total, "p": p, "water": water, "ask": "rate"},
                     steps=[f"Tuz {_of(total, p)} gram; su eklenince tuz değişmez.",
                            f"Yeni karışım {total} + {water} = {total + water} gram.",
                            f"Oran {_shown(salt)} · 100 / {total + water} = {_shown(salt * 100 / (total + water))}, yani "
                            f"{pct_fmt(salt * 100 / (total + water))}."])
    target = rng.choice([q for q in (5, 10, 20, 25) if q < p])
    need = salt * 100 / target - total
    return Draft(f"Tuz oranı {percent(p)} olan {total} gram tuzlu suya kaç gram saf su eklenirse tuz oranı {percent(target)} "
                 f"olur?", need,
                 {"new_total": salt * 100 / target, "rates_subtracted": F(total * (p - target), 100),
                  "ratio_inverted": F(total * target, p), "salt_only": salt,
                  "hundred_forgotten": F(salt, target)}, fmt=money, positive=True,
                 params={"total": total, "p": p, "target": target, "ask": "water"},
                 steps=[f"Tuz {_of(total, p)} gram; su eklenince tuz değişmez.",
                        f"Oran {percent(target)} olunca karışım {_shown(salt)} · 100 / {target} = {_shown(salt * 100 / target)} gram olur.",
                        f"Eklenecek su {_shown(salt * 100 / target)} − {total} = {_shown(need)} gram."])


def _two_parts_steps(what, a, p, b, q):
    """The amount of the dissolved part in two mixtures put together."""
    return [f"{what}: {_of(a, p)} ve {_of(b, q)}; toplam {_shown(F(a * p + b * q, 100))} gram."]


@family(2, 2)
def mix_two(rng, v):
    a, b = rng.randint(1, 10) * 20, rng.randint(1, 10) * 20
    p, q = rng.sample([10, 20, 25, 30, 40, 50], 2)
    rate = F(a * p + b * q, a + b)
    if v == 0:
        if rate.denominator != 1:
            return mix_two(rng, v)
        return Draft(f"Şeker oranı {percent(p)} olan {a} gram şekerli su ile şeker oranı {percent(q)} olan {b} gram şekerli su karıştırılıyor.[br]Yeni "
                     f"karışımın şeker oranı yüzde kaçtır?", rate,
                     {"rates_averaged": F(p + q, 2), "rates_added": p + q, "sugar_as_percent": F(a * p + b * q, 100),
                      "first_rate": p}, fmt=pct_fmt,
                     positive=True, params={"parts": [(a, p), (b, q)], "ask": "rate"},
                     steps=_two_parts_steps("Şeker", a, p, b, q) + [f"Karışım {a + b} gram; oran {_shown(F(a * p + b * q, 100))} · "
                                                                    f"100 / {a + b} = {num(rate)}, yani {pct_fmt(rate)}."])
    return Draft(f"Şeker oranı {percent(p)} olan {a} gram şekerli su ile şeker oranı {percent(q)} olan {b} gram şekerli su karıştırılıyor.[br]Karışımda "
                 f"kaç gram şeker vardır?", F(a * p + b * q, 100),
                 {"water_instead": a + b - F(a * p + b * q, 100), "rates_averaged": F((a + b) * (p + q), 200),
                  "first_only": F(a * p, 100), "tenth_slip": F(a * p + b * q, 10)}, fmt=money, positive=True,
                 params={"parts": [(a, p), (b, q)], "ask": "sugar"},
                 steps=[f"Birinci sudaki şeker {_of(a, p)} gram.", f"İkinci sudaki şeker {_of(b, q)} gram.",
                        f"Karışımdaki şeker {_shown(F(a * p, 100))} + {_shown(F(b * q, 100))} = {_shown(F(a * p + b * q, 100))} gram."])


@family(2, 2)
def mix_price(rng, v):
    a, b = rng.sample([40, 60, 80, 100, 120, 150], 2)
    x, y = rng.randint(1, 8), rng.randint(1, 8)
    price = F(a * x + b * y, x + y)
    if v == 0:
        if (price * 100).denominator != 1:
            return mix_price(rng, v)
        return Draft(f"Kilogramı {a} TL olan {x} kg çay ile kilogramı {b} TL olan {y} kg çay karıştırılıyor.[br]Karışımın "
                     f"kilogramı kaç TL olur?", price,
                     {"prices_averaged": F(a + b, 2), "total_cost": a * x + b * y, "first_price": a,
                      "weights_swapped": F(a * y + b * x, x + y)}, fmt=money, positive=True, params={"parts": [(x, a), (y, b)]},
                     steps=[f"Toplam fiyat {x} · {a} + {y} · {b} = {num(a * x + b * y)} TL, toplam ağırlık {x + y} kg.",
                            f"Kilogramı {num(a * x + b * y)} / {x + y} = {_shown(price)} TL."])
    lo, hi = min(a, b), max(a, b)
    target = rng.choice([t for t in range(lo + 10, hi, 10)] or [lo + 5])
    need = F(x * (target - lo), hi - target)
    if need.denominator != 1 or need <= 0:
        return mix_price(rng, v)
    return Draft(f"Kilogramı {lo} TL olan {x} kg pirinçle, kilogramı {hi} TL olan pirinçten kaç kg karıştırılırsa karışımın "
                 f"kilogramı {target} TL olur?", need,
                 {"equal_amount": x, "rates_swapped": F(x * (hi - target), target - lo), "difference_only": target - lo,
                  "total_mass": x + need}, fmt=money, positive=True, params={"x": x, "lo": lo, "hi": hi, "target": target},
                 steps=[f"{hi} TL'lik pirinçten y kg katalım: {x} · {lo} + y · {hi} = ({x} + y) · {target}.",
                        f"{x} · ({target} − {lo}) = y · ({hi} − {target}) ise {num(x * (target - lo))} = {hi - target}y.",
                        f"y = {num(x * (target - lo))} / {hi - target} = {_shown(need)} kg."])


@family(3, 2)
def evaporate(rng, v):
    total, p = rng.randint(2, 20) * 50, rng.choice([10, 20, 25, 40])
    target = rng.choice([q for q in (20, 25, 40, 50) if q > p])
    salt = F(total * p, 100)
    new_total = salt * 100 / target
    if new_total.denominator != 1:
        return evaporate(rng, v)
    if v == 0:
        return Draft(f"Bir kaptaki tuz oranı {percent(p)} olan {total} gram tuzlu su ısıtılarak bir miktar su buharlaştırılıyor ve tuz "
                     f"oranı {percent(target)} oluyor.[br]Kaç gram su buharlaşmıştır?", total - new_total,
                     {"new_total": new_total, "rates_subtracted": F(total * (target - p), 100),
                      "salt_amount": salt, "half": F(total, 2)}, fmt=money, positive=True,
                     params={"total": total, "p": p, "target": target, "ask": "evaporated"},
                     steps=[f"Tuz {_of(total, p)} gram; buharlaşmada tuz değişmez.",
                            f"Oran {percent(target)} olunca karışım {_shown(salt)} · 100 / {target} = {_shown(new_total)} gram olur.",
                            f"Buharlaşan su {num(total)} − {_shown(new_total)} = {_shown(total - new_total)} gram."])
    wet = rng.choice([20, 40, 50])
    after = wet // 2
    dried = F(total * (100 - wet), 100 - after)
    if (dried * 100).denominator != 1:
        return evaporate(rng, v)
    return Draft(f"Bir çiftçi su oranı {percent(wet)} olan {total} kg fındığı kurutuyor; kuru madde değişmeden fındıktaki "
                 f"su oranı {percent(after)} oluyor.[br]Kurutulmuş fındık kaç kg gelir?", dried,
                 {"water_rate_subtracted": total - F(total * (wet - after), 100), "dry_only": F(total * (100 - wet), 100),
                  "halved": F(total, 2), "total_kept": total}, fmt=money, positive=True,
                 params={"total": total, "p": wet, "after": after, "ask": "dried"},
                 steps=[f"Kuru madde {_of(total, 100 - wet)} kg; kurutmada değişmez.",
                        f"Kurutulunca kuru madde oranı {percent(100 - after)} olur: fındık {_shown(F(total * (100 - wet), 100))} · 100 / "
                        f"{100 - after} = {_shown(dried)} kg."])


@family(3, 2)
def alloy(rng, v):
    a, b = rng.randint(1, 8) * 10, rng.randint(1, 8) * 10
    p, q = rng.choice([(60, 90), (50, 80), (40, 70), (30, 60), (20, 50)])
    if v == 0:
        rate = F(a * p + b * q, a + b)
        if rate.denominator != 1:
            return alloy(rng, v)
        return Draft(f"Bir kuyumcu altın oranı {percent(p)} olan {a} gramlık bir alaşımı, altın oranı {percent(q)} olan "
                     f"{b} gramlık bir alaşımla eritip karıştırıyor.[br]Yeni alaşımın altın oranı yüzde kaçtır?", rate,
                     {"rates_averaged": F(p + q, 2), "gold_as_percent": F(a * p + b * q, 100), "first_rate": p,
                      "rates_added_halved_wrong": F(p + q, 2) + 5}, fmt=pct_fmt, positive=True,
                     params={"parts": [(a, p), (b, q)], "ask": "rate"},
                     steps=_two_parts_steps("Altın", a, p, b, q) + [f"Alaşım {a + b} gram; oran {_shown(F(a * p + b * q, 100))} · "
                                                                    f"100 / {a + b} = {num(rate)}, yani {pct_fmt(rate)}."])
    target = (p + q) // 2 + rng.choice([-5, 5])
    need = F(a * (target - p), q - target)
    if need.denominator != 1 or need <= 0:
        return alloy(rng, v)
    return Draft(f"Altın oranı {percent(p)} olan {a} gram alaşıma, altın oranı {percent(q)} olan alaşımdan kaç gram "
                 f"eklenirse karışımın altın oranı {percent(target)} olur?", need,
                 {"equal_amount": a, "rates_swapped": F(a * (q - target), target - p), "difference_only": target - p,
                  "total_mass": a + need}, fmt=money, positive=True, params={"a": a, "p": p, "q": q, "target": target},
                 steps=[f"Eklenen alaşım y gram olsun; altın miktarları: {a} · {p} + y · {q} = ({a} + y) · {target} (yüzde birimiyle).",
                        f"{a} · ({target} − {p}) = y · ({q} − {target}) ise {num(a * (target - p))} = {q - target}y.",
                        f"y = {num(a * (target - p))} / {q - target} = {_shown(need)} gram."])


@family(1, 2)
def ratio_mixture(rng, v):
    a, b = rng.choice([(1, 3), (2, 3), (1, 4), (3, 5), (1, 9)])
    k = rng.randint(2, 20) * 10
    if v == 0:
        return Draft(f"Bir şurup, şeker ile suyun {ek(a, 'e')} {b} oranında karıştırılmasıyla hazırlanıyor.[br]Şurubun yüzde "
                     f"kaçı şekerdir?", F(100 * a, a + b),
                     {"ratio_as_percent": F(100 * a, b), "water_share": F(100 * b, a + b), "parts_only": a * 10,
                      "sum_share": a + b}, fmt=pct_fmt,
                     positive=True, params={"ratio": (a, b), "ask": "share"},
                     steps=[f"Şurup {a} + {b} = {a + b} paydır; {a} payı şekerdir.",
                            f"Şeker oranı {a} · 100 / {a + b} = {_shown(F(100 * a, a + b))}, yani {pct_fmt(F(100 * a, a + b))}."])
    return Draft(f"Şeker ile suyun {ek(a, 'e')} {b} oranında karıştırıldığı {(a + b) * k} gram şuruptaki şeker kaç gramdır?",
                 a * k, {"water_instead": b * k, "ratio_of_total": F((a + b) * k * a, b), "one_part": k,
                         "half": F((a + b) * k, 2)}, positive=True, params={"ratio": (a, b), "total": (a + b) * k, "ask": "grams"},
                 steps=[f"Şurup {a} + {b} = {a + b} paydır; bir pay {num((a + b) * k)} / {a + b} = {k} gram.",
                        f"Şeker {a} · {k} = {a * k} gram." if a > 1 else f"Şeker bir paydır: {k} gram."])


# 8.4 Faiz Problemleri ------------------------------------------------------------

@family(1, 2)
def simple_interest(rng, v):
    capital, rate, years = rng.randint(2, 50) * 1000, rng.choice([5, 8, 10, 12, 15, 20, 25]), rng.randint(1, 5)
    interest = F(capital * rate * years, 100)
    if v == 0:
        return Draft(f"{num(capital)} TL, yıllık {percent(rate)} basit faizle {years} yıllığına bankaya yatırılıyor.[br]Sonunda "
                     f"kaç TL faiz alınır?", interest,
                     {"one_year": F(capital * rate, 100), "total_amount": capital + interest,
                      "tenth_slip": interest * 10, "years_added": F(capital * (rate + years), 100)}, fmt=money,
                     positive=True, params={"capital": capital, "rate": rate, "years": years, "ask": "interest"},
                     steps=[f"Bir yıllık faiz {_of(capital, rate)} TL.",
                            f"{years} yılda {years} · {_shown(F(capital * rate, 100))} = {_shown(interest)} TL."])
    return Draft(f"{num(capital)} TL, yıllık {percent(rate)} basit faizle {years} yıllığına bankaya yatırılıyor.[br]Süre "
                 f"sonunda hesapta toplam kaç TL olur?", capital + interest,
                 {"interest_only": interest, "one_year_total": capital + F(capital * rate, 100),
                  "compound_like": capital + F(capital * rate * years, 100) + F(capital * rate * rate, 10000),
                  "capital_only": capital}, fmt=money, positive=True,
                 params={"capital": capital, "rate": rate, "years": years, "ask": "total"},
                 steps=[f"Bir yıllık faiz {_of(capital, rate)} TL.",
                        f"{years} yılda {years} · {_shown(F(capital * rate, 100))} = {_shown(interest)} TL faiz işler.",
                        f"Hesaptaki para {num(capital)} + {_shown(interest)} = {_shown(capital + interest)} TL."])


@family(2, 2)
def interest_unknown(rng, v):
    capital, rate, years = rng.randint(2, 50) * 1000, rng.choice([5, 8, 10, 12, 15, 20, 25]), rng.randint(1, 5)
    interest = F(capital * rate * years, 100)
    if v == 0:
        return Draft(f"Yıllık {percent(rate)} basit faizle {years} yıl bankada kalan bir para {money(interest)} TL faiz "
                     f"getiriyor.[br]Yatırılan para kaç TL'dir?", capital,
                     {"years_ignored": F(interest * 100, rate), "rate_ignored": F(interest, years),
                      "interest_added": capital + interest, "tenth_slip": capital // 10}, fmt=money, positive=True,
                     params={"interest": interest, "rate": rate, "years": years, "ask": "capital"},
                     steps=[f"Faiz = para · oran · süre / 100: {_shown(interest)} = para · {rate} · {years} / 100.",
                            f"Para = {_shown(interest)} · 100 / {rate * years} = {num(capital)} TL."])
    return Draft(f"{num(capital)} TL, {years} yılda {money(interest)} TL basit faiz getiriyor.[br]Yıllık faiz oranı yüzde "
                 f"kaçtır?", rate, {"total_rate": rate * years, "interest_over_capital": F(interest, capital),
                                    "tenth_slip": F(rate, 10), "years_added": rate + years}, fmt=pct_fmt, positive=True,
                 params={"interest": interest, "capital": capital, "years": years, "ask": "rate"},
                 steps=[f"Faiz = para · oran · süre / 100: {_shown(interest)} = {num(capital)} · r · {years} / 100.",
                        f"r = {_shown(interest)} · 100 / {num(capital * years)} = {rate}, yani {pct_fmt(rate)}."])


@family(2, 2)
def months_interest(rng, v):
    capital, rate = rng.randint(4, 60) * 600, rng.choice([6, 12, 18, 24, 30])
    months = rng.choice([3, 4, 6, 8, 9])
    interest = F(capital * rate * months, 1200)
    if v == 0:
        return Draft(f"{num(capital)} TL, yıllık {percent(rate)} basit faizle {months} ay bankada tutuluyor.[br]Kaç TL faiz "
                     f"alınır?", interest,
                     {"months_as_years": F(capital * rate * months, 100), "one_month": F(capital * rate, 1200),
                      "one_year": F(capital * rate, 100), "total_amount": capital + interest}, fmt=money, positive=True,
                     params={"capital": capital, "rate": rate, "months": months},
                     steps=[f"Bir yıllık faiz {_of(capital, rate)} TL.",
                            f"{months} ay yılın {months}/12'sidir: {_shown(F(capital * rate, 100))} · {months}/12 = {_shown(interest)} TL."])
    return Draft(f"Yıllık {percent(rate)} basit faizle bankaya yatırılan {num(capital)} TL kaç ayda {money(interest)} TL faiz "
                 f"getirir?", months,
                 {"years_instead": F(interest * 100, capital * rate), "months_times_twelve": months * 12,
                  "rate_over_months": F(rate, months), "one_more": months + 1}, fmt=money, positive=True,
                 params={"capital": capital, "rate": rate, "interest": interest, "ask": "months"},
                 steps=[f"Bir yıllık faiz {_of(capital, rate)} TL; bir aylık faiz {_shown(F(capital * rate, 100))} / 12 = "
                        f"{_shown(F(capital * rate, 1200))} TL.",
                        f"{_shown(interest)} / {_shown(F(capital * rate, 1200))} = {months} ay."])


@family(2, 2)
def doubling_time(rng, v):
    rate = rng.choice([5, 10, 20, 25, 50])
    if v == 0:
        return Draft(f"Yıllık {percent(rate)} basit faizle bankaya yatırılan bir para kaç yılda iki katına çıkar?",
                     F(100, rate), {"rate_as_years": rate, "half_time": F(50, rate), "triple": F(200, rate),
                                    "ten_over_rate": F(10, rate) if rate != 10 else 2}, fmt=money, positive=True,
                     params={"rate": rate, "times": 2},
                     steps=["Para iki katına çıkınca faiz ana paraya eşit olur, yani ana paranın %100'ü kadar faiz işler.",
                            f"Her yıl {percent(rate)} işlediğinden 100 / {rate} = {_shown(F(100, rate))} yıl."])
    return Draft(f"Yıllık {percent(rate)} basit faizle bankaya yatırılan bir paranın faizi kaç yılda ana paranın yarısına "
                 f"eşit olur?", F(50, rate), {"doubling_time": F(100, rate), "rate_as_years": rate,
                                              "rate_halved": F(rate, 2), "quarter": F(25, rate)}, fmt=money, positive=True,
                 params={"rate": rate, "times": F(3, 2)},
                 steps=["Faizin ana paranın yarısı olması, ana paranın %50'si kadar faiz işlemesi demektir.",
                        f"Her yıl {percent(rate)} işlediğinden 50 / {rate} = {_shown(F(50, rate))} yıl."])


@family(3, 2)
def loan(rng, v):
    amount, monthly = rng.randint(6, 48) * 1000, rng.choice([1, 2, 3])
    months = rng.choice([6, 10, 12, 20, 24])
    interest = F(amount * monthly * months, 100)
    if v == 0:
        return Draft(f"Bir kişi {num(amount)} TL krediyi aylık {percent(monthly)} basit faizle alıyor ve {months} ay sonunda "
                     f"tek seferde ödeyecek.[br]Toplam kaç TL ödeyecektir?", amount + interest,
                     {"interest_only": interest, "one_month": amount + F(amount * monthly, 100),
                      "yearly_rate_assumed": amount + F(amount * monthly * months, 1200), "amount_only": amount},
                     fmt=money, positive=True, params={"amount": amount, "monthly": monthly, "months": months, "ask": "total"},
                     steps=[f"Bir aylık faiz {_of(amount, monthly)} TL.",
                            f"{months} ayda faiz {months} · {_shown(F(amount * monthly, 100))} = {_shown(interest)} TL.",
                            f"Toplam ödeme {num(amount)} + {_shown(interest)} = {_shown(amount + interest)} TL."])
    return Draft(f"Bir kişi {num(amount)} TL krediyi aylık {percent(monthly)} basit faizle alıyor. Faiziyle birlikte borcunu "
                 f"{months} eşit taksitte ödeyecektir.[br]Bir taksit kaç TL'dir?", (amount + interest) / months,
                 {"interest_forgotten": F(amount, months), "interest_per_month": F(amount * monthly, 100),
                  "total_debt": amount + interest, "one_month_interest_added": F(amount, months) + F(amount * monthly, 100) * 2},
                 fmt=money, positive=True, params={"amount": amount, "monthly": monthly, "months": months, "ask": "installment"},
                 steps=[f"Bir aylık faiz {_of(amount, monthly)} TL.",
                        f"{months} ayda faiz {months} · {_shown(F(amount * monthly, 100))} = {_shown(interest)} TL.",
                        f"Toplam borç {num(amount)} + {_shown(interest)} = {_shown(amount + interest)} TL.",
                        f"Bir taksit {_shown(amount + interest)} / {months} = {_shown((amount + interest) / months)} TL."])


def _compound_steps(capital, rate, years):
    """The balance year by year, each year's interest added to the capital."""
    lines, balance = [], F(capital)
    for year in range(1, years + 1):
        new = balance * (100 + rate) / 100
        lines.append(f"{year}. yılın sonunda {_shown(balance)} · {100 + rate}/100 = {_shown(new)} TL.")
        balance = new
    return lines


@family(3, 2)
def compound(rng, v):
    capital, rate = rng.randint(1, 20) * 1000, rng.choice([10, 20, 50])
    years = rng.randint(2, 3)
    amount = F(capital * (100 + rate) ** years, 100 ** years)
    if v == 0:
        return Draft(f"{num(capital)} TL, yıllık {percent(rate)} bileşik faizle (her yıl faiz ana paraya eklenerek) {years} yıl "
                     f"bankada tutuluyor.[br]Süre sonunda hesapta kaç TL olur?", amount,
                     {"simple_interest": capital + F(capital * rate * years, 100), "one_year": F(capital * (100 + rate), 100),
                      "interest_only": amount - capital, "one_more_year": amount * (100 + rate) / 100},
                     fmt=money, positive=True, params={"capital": capital, "rate": rate, "years": years, "ask": "total"},
                     steps=_compound_steps(capital, rate, years))
    return Draft(f"{num(capital)} TL, yıllık {percent(rate)} bileşik faizle {years} yıl bankada tutuluyor.[br]Bu paranın "
                 f"bileşik faizle getirdiği faiz, aynı oranla basit faizle getireceği faizden kaç TL fazladır?",
                 amount - capital - F(capital * rate * years, 100),
                 {"simple_interest": F(capital * rate * years, 100), "compound_interest": amount - capital,
                  "one_year_interest": F(capital * rate, 100), "compound_total": amount,
                  "interest_on_interest_once": F(capital * rate * rate, 10000)}, fmt=money, positive=True,
                 params={"capital": capital, "rate": rate, "years": years, "ask": "gap"},
                 steps=_compound_steps(capital, rate, years) + [
                     f"Bileşik faiz {_shown(amount)} − {num(capital)} = {_shown(amount - capital)} TL; basit faiz "
                     f"{years} · {_shown(F(capital * rate, 100))} = {_shown(F(capital * rate * years, 100))} TL.",
                     f"Fark {_shown(amount - capital)} − {_shown(F(capital * rate * years, 100))} = "
                     f"{_shown(amount - capital - F(capital * rate * years, 100))} TL."])


@family(3, 2)
def two_banks(rng, v):
    capital = rng.randint(4, 40) * 1000
    r1, r2 = rng.sample([8, 10, 12, 15, 18, 20], 2)
    months = rng.choice([6, 12, 18, 24])
    i1, i2 = F(capital * r1 * months, 1200), F(capital * r2 * months, 1200)
    if v == 0:
        return Draft(f"{num(capital)} TL'si olan bir kişi parasını yıllık {percent(r1)} basit faiz veren A bankası yerine yıllık "
                     f"{percent(r2)} basit faiz veren B bankasına {months} aylığına yatırıyor.[br]B bankasından A bankasına göre "
                     f"kaç TL fazla (ya da eksik, eksi olarak) faiz alır?", i2 - i1,
                     {"months_as_years": F(capital * (r2 - r1) * months, 100), "sign_slip": i1 - i2,
                      "one_year": F(capital * (r2 - r1), 100), "b_interest": i2}, fmt=money,
                     params={"capital": capital, "r1": r1, "r2": r2, "months": months},
                     steps=[f"{months} ay yılın {months}/12'sidir.",
                            f"A bankası: {num(capital)} · {r1}/100 · {months}/12 = {_shown(i1)} TL.",
                            f"B bankası: {num(capital)} · {r2}/100 · {months}/12 = {_shown(i2)} TL.",
                            f"Fark {_shown(i2)} − {_shown(i1)} = {_shown(i2 - i1)} TL."])
    a = rng.randint(2, 20) * 1000
    b = capital
    return Draft(f"Bir kişi {num(a)} TL'sini yıllık {percent(r1)}, {num(b)} TL'sini yıllık {percent(r2)} basit faizle bir yıllığına "
                 f"bankaya yatırıyor.[br]Toplam kaç TL faiz alır?", F(a * r1 + b * r2, 100),
                 {"rates_averaged": F((a + b) * (r1 + r2), 200), "first_only": F(a * r1, 100), "rates_swapped": F(a * r2 + b * r1, 100),
                  "total_amount": a + b + F(a * r1 + b * r2, 100)}, fmt=money, positive=True,
                 params={"deposits": [(a, r1), (b, r2)]},
                 steps=[f"Birinci paranın faizi {_of(a, r1)} TL.", f"İkinci paranın faizi {_of(b, r2)} TL.",
                        f"Toplam faiz {_shown(F(a * r1, 100))} + {_shown(F(b * r2, 100))} = {_shown(F(a * r1 + b * r2, 100))} TL."])



# Tables ------------------------------------------------------------------------

STATIONERY = ["Defter", "Kalem", "Silgi", "Boya kalemi", "Dosya", "Cetvel"]


def _table_profit_line(items, costs, sales, counts):
    return "Kâr = (satış − alış) · adet: " + "; ".join(
        f"{n.lower()} ({s} − {c}) · {k} = {num((s - c) * k)}" for n, c, s, k in zip(items, costs, sales, counts)) + "."


@family(3, 2)
def profit_table(rng, v):
    """A shop's buying and selling prices and the units sold, as a table; the total
    profit, or the profit as a share of the cost."""
    items = rng.sample(STATIONERY, 3)
    costs = [rng.randint(2, 20) * 5 for _ in items]
    sales = [c + rng.randint(1, 6) * 5 for c in costs]
    counts = [rng.randint(2, 12) * 10 for _ in items]
    rows = [[n, num(c), num(s), num(k)] for n, c, s, k in zip(items, costs, sales, counts)]
    image = lambda path: figures.table(path, "Kırtasiyenin Haftalık Satışları", ["Ürün", "Alış (TL)", "Satış (TL)",
                                                                                "Satılan (adet)"], rows)
    profit = sum((s - c) * k for c, s, k in zip(costs, sales, counts))
    cost = sum(c * k for c, k in zip(costs, counts))
    params = {"costs": costs, "sales": sales, "counts": counts}
    intro = "Aşağıdaki tabloda bir kırtasiyenin bir haftada sattığı üç ürünün alış ve satış fiyatları ile satış adetleri verilmiştir."
    if v == 0:
        wrong = {"counts_ignored": sum(s - c for c, s in zip(costs, sales)), "revenue_instead": cost + profit}
        wrong.update({f"{n.lower()}_forgotten": profit - (s - c) * k for n, c, s, k in zip(items, costs, sales, counts)})
        return Draft(f"{intro}[br]Kırtasiyenin bu satışlardan elde ettiği toplam kâr kaç TL'dir?", profit, wrong,
                     positive=True, image=image, image_kind="tablo", params=dict(params, ask="profit"),
                     steps=[_table_profit_line(items, costs, sales, counts),
                            "Toplam kâr " + " + ".join(num((s - c) * k) for c, s, k in zip(costs, sales, counts))
                            + f" = {num(profit)} TL."])
    rate = F(profit * 100, cost)
    if (rate * 10).denominator != 1:
        return profit_table(rng, v)
    return Draft(f"{intro}[br]Kırtasiye bu satışlarda, toplam alış tutarının yüzde kaçı kadar kâr etmiştir?", rate,
                 # A wrong rate is written as the student would round it, to a tenth.
                 {k: F(round(x * 10), 10) for k, x in {
                     "on_sales": F(profit * 100, cost + profit),
                     "rates_averaged": sum(F((s - c) * 100, c) for c, s in zip(costs, sales)) / 3,
                     "counts_ignored": F(sum(s - c for c, s in zip(costs, sales)) * 100, sum(costs)),
                     "first_item_only": F((sales[0] - costs[0]) * 100, costs[0])}.items()},
                 fmt=pct_fmt, positive=True, image=image, image_kind="tablo", params=dict(params, ask="rate"),
                 steps=[_table_profit_line(items, costs, sales, counts) + f" Toplam kâr {num(profit)} TL.",
                        "Toplam alış " + " + ".join(f"{c} · {k}" for c, k in zip(costs, counts)) + f" = {num(cost)} TL.",
                        f"{num(profit)} · 100 / {num(cost)} = {_shown(rate)}, yani {pct_fmt(rate)}."])


UNIT = {
    "no": 8,
    "name": "Yüzde, Kâr-Zarar ve Karışım",
    "topics": [
        ("Yüzde Problemleri", [percent_of, what_percent, percent_chain, percent_more, election_survey, salary_raise,
                               discount_budget]),
        ("Kâr ve Zarar Problemleri", [profit_table, sale_price, cost_from_price, profit_rate, profit_amount, markup_discount,
                                      shop_stock, two_items]),
        ("Karışım Problemleri", [solute_amount, add_water, mix_two, ratio_mixture, mix_price, evaporate, alloy]),
        ("Faiz Problemleri", [simple_interest, interest_unknown, months_interest, doubling_time, compound, two_banks,
                              loan]),
    ],
}
