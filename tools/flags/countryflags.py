"""The flag of every entry of the country lists, in list order, drawn with flagpaint.
Coordinates are pixels of the 14 x 12 picture; emblems are simplified to what still
reads at that size."""
from flagpaint import HEIGHT, WIDTH

W = (255, 255, 255)
K = (0, 0, 0)
RED = (206, 17, 38)
NAVY = (1, 33, 105)
BLUE = (0, 56, 168)
GREEN = (0, 122, 61)
YELLOW = (252, 209, 22)
GOLD = (230, 170, 30)
BROWN = (140, 90, 40)
GREY = (150, 150, 150)
ORANGE = (247, 127, 0)
SKY = (117, 178, 221)


def hoist_triangle(f, colour, depth):
    f.poly([(0, 0), (depth, HEIGHT / 2), (0, HEIGHT)], colour)


def diagonal_band(f, colours_widths, rising=True):
    """Bands along the diagonal, widest first (rising: bottom-left to top-right)."""
    for colour, width in colours_widths:
        if rising:
            f.line(-1, HEIGHT + 0.85, WIDTH + 1, -0.85, width, colour)
        else:
            f.line(-1, -0.85, WIDTH + 1, HEIGHT + 0.85, width, colour)


def split_diagonal(f, upper_left, lower_right):
    f.fill(upper_left)
    f.poly([(WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)], lower_right)


def badge(colour, inner=None, x=10.5, y=6.0):
    """A small shield in the fly of an ensign."""
    def paint(f):
        f.poly([(x - 1.8, y - 2.5), (x + 1.8, y - 2.5), (x + 1.8, y + 0.8),
                (x, y + 2.7), (x - 1.8, y + 0.8)], W)
        f.poly([(x - 1.2, y - 1.9), (x + 1.2, y - 1.9), (x + 1.2, y + 0.6),
                (x, y + 2.0), (x - 1.2, y + 0.6)], colour)
        if inner:
            inner(f, x, y)
    return paint


def unknown(f):
    f.fill((236, 236, 236))
    f.rect(0, 0, WIDTH, 1, (150, 150, 150))
    f.rect(0, HEIGHT - 1, WIDTH, HEIGHT, (150, 150, 150))
    f.rect(0, 0, 1, HEIGHT, (150, 150, 150))
    f.rect(WIDTH - 1, 0, WIDTH, HEIGHT, (150, 150, 150))
    f.pixels([".###.",
              "#...#",
              "....#",
              "...#.",
              "..#..",
              "..#..",
              ".....",
              "..#.."], {"#": (40, 60, 140)}, ox=5, oy=2)


def stripes_h(*colours, heights=None):
    return lambda f: f.hstripes(list(colours), heights)


def stripes_v(*colours, widths=None):
    return lambda f: f.vstripes(list(colours), widths)


def with_extra(base, *extras):
    def paint(f):
        base(f)
        for extra in extras:
            extra(f)
    return paint


# ---------------------------------------------------------------- Europe

def albania(f):
    f.fill((228, 30, 32))
    f.pixels(["#.....#",
              "##.#.##",
              "###.###",
              ".#####.",
              "..###..",
              "..###..",
              ".#.#.#."], {"#": K}, ox=4, oy=2)


def andorra(f):
    f.vstripes([(16, 6, 159), (254, 223, 0), (213, 0, 50)], [4, 6, 4])
    f.rect(6, 4.5, 8, 7.5, (200, 130, 40))
    f.rect(6.5, 5, 7.5, 7, (213, 0, 50))


def belarus(f):
    f.hstripes([(200, 49, 62), (0, 124, 48)], [2, 1])
    f.rect(0, 0, 3, HEIGHT, W)
    for y in range(0, HEIGHT, 3):
        f.pixel(1, y, (200, 49, 62))
        f.pixel(0, y + 1, (200, 49, 62))
        f.pixel(2, y + 1, (200, 49, 62))
        f.pixel(1, y + 2, (200, 49, 62))


def bosnia(f):
    f.fill((0, 35, 149))
    f.poly([(3.5, 0), (10.5, 0), (10.5, HEIGHT)], (254, 203, 0))
    for k in range(5):
        t = (k + 0.5) / 5
        f.circle(3.5 + 7 * t - 1.3, HEIGHT * t, 0.6, W)


def croatia(f):
    f.hstripes([(200, 16, 46), W, (23, 23, 150)])
    f.pixels([".#####.",
              "#R.R.R#",
              "#.R.R.#",
              "#R.R.R#",
              "#.R.R.#",
              ".#R.R#.",
              "..###.."], {"#": W, ".": W, "R": (200, 16, 46)}, ox=4, oy=3)


def czech(f):
    f.hstripes([W, (215, 20, 26)])
    hoist_triangle(f, (17, 69, 126), 7)


def faroe(f):
    f.fill(W)
    f.nordic_cross((237, 41, 57), border=1, border_colour=(0, 101, 189))


def gibraltar(f):
    f.hstripes([W, (218, 0, 12)], [8, 4])
    castle = (218, 0, 12)
    f.rect(4, 4, 10, 8, castle)
    f.rect(3, 2, 5, 5, castle)
    f.rect(6, 1, 8, 5, castle)
    f.rect(9, 2, 11, 5, castle)
    f.pixel(6.5, 6, K)
    f.pixel(6.5, 9, (255, 206, 0))
    f.rect(6.5, 9, 7.5, 11, (255, 206, 0))


def greece(f):
    blue, heights = (13, 94, 175), [2, 1, 1, 1, 2, 1, 1, 1, 2]
    f.hstripes([blue if k % 2 == 0 else W for k in range(9)], heights)
    f.rect(0, 0, 5, 5, blue)
    f.rect(2, 0, 3, 5, W)
    f.rect(0, 2, 5, 3, W)


def guernsey(f):
    f.fill(W)
    f.rect(6, 0, 8, HEIGHT, (232, 17, 45))
    f.rect(0, 5, WIDTH, 7, (232, 17, 45))
    f.rect(6.5, 3, 7.5, 9, (249, 221, 22))
    f.rect(4, 5.5, 10, 6.5, (249, 221, 22))


def iceland(f):
    f.fill((2, 82, 156))
    f.nordic_cross((220, 30, 53), border=1, border_colour=W)


def isle_of_man(f):
    f.fill((207, 20, 43))
    f.pixels(["....###..",
              "....#....",
              "....#....",
              "....#....",
              "...#Y#...",
              "..#...#..",
              ".#.....#.",
              "##.....#.",
              ".......##"], {"#": W, "Y": (255, 206, 0)}, ox=2, oy=1)


def jersey(f):
    f.fill(W)
    f.line(0, 0, WIDTH, HEIGHT, 2.2, (223, 17, 45))
    f.line(0, HEIGHT, WIDTH, 0, 2.2, (223, 17, 45))
    f.poly([(6, 1), (8, 1), (8, 3), (7, 4), (6, 3)], (223, 17, 45))
    f.rect(6.5, 0, 7.5, 1, (255, 206, 0))
    f.pixel(6.5, 1.5, (255, 206, 0))


def liechtenstein(f):
    f.hstripes([(0, 43, 127), (206, 17, 38)])
    f.pixels([".#.#.",
              "#####",
              "#####"], {"#": (255, 215, 0)}, ox=1, oy=1)


def macedonia(f):
    red, yellow = (210, 0, 0), (255, 231, 0)
    f.fill(red)
    cx, cy = 7, 6
    for ex, ey in [(0, 0), (14, 0), (0, 12), (14, 12)]:
        f.line(cx, cy, ex, ey, 2.0, yellow)
    for ex, ey in [(7, 0), (7, 12), (0, 6), (14, 6)]:
        f.poly([(cx - 0.6, cy), (ex - 1.0 if ex == 7 else ex, ey - 1.0 if ex != 7 else ey),
                (ex + 1.0 if ex == 7 else ex, ey + 1.0 if ex != 7 else ey), (cx + 0.6, cy)], yellow)
    f.circle(cx, cy, 2.1, red)
    f.circle(cx, cy, 1.6, yellow)


def malta(f):
    f.vstripes([W, (207, 20, 43)], [7, 7])
    f.pixels([".#.",
              "###",
              ".#."], {"#": (160, 160, 160)}, ox=1, oy=1)


def moldova(f):
    f.vstripes([(0, 70, 174), (255, 210, 0), (204, 9, 47)])
    f.poly([(5.5, 4), (8.5, 4), (8.5, 7), (7, 9), (5.5, 7)], (176, 122, 60))
    f.rect(6.5, 5, 7.5, 7, (204, 9, 47))


def norway(f):
    f.fill((186, 12, 47))
    f.nordic_cross((0, 32, 91), border=1, border_colour=W)


def portugal(f):
    f.vstripes([(4, 106, 56), (218, 41, 28)], [5, 9])
    f.circle(5, 6, 2.8, (255, 221, 0))
    f.circle(5, 6, 2.0, (218, 41, 28))
    f.rect(4, 4.7, 6, 7.6, W)
    f.rect(4.6, 5.3, 5.4, 6.9, (4, 40, 150))


def san_marino(f):
    f.hstripes([W, (94, 182, 228)])
    f.poly([(6, 4), (8, 4), (8, 7), (7, 8.3), (6, 7)], (90, 150, 60))
    f.rect(6.3, 3, 7.7, 4.2, (240, 190, 40))


def slovakia(f):
    f.hstripes([W, (11, 78, 162), (238, 28, 37)])
    f.poly([(2.5, 2.5), (7.5, 2.5), (7.5, 7.5), (5, 9.8), (2.5, 7.5)], W)
    f.poly([(3, 3), (7, 3), (7, 7.3), (5, 9.1), (3, 7.3)], (238, 28, 37))
    f.rect(4.5, 3.5, 5.5, 7.5, W)
    f.rect(3.5, 4.5, 6.5, 5.3, W)
    f.rect(3.8, 5.8, 6.2, 6.6, W)
    f.poly([(3, 7.3), (4.2, 6.8), (5, 7.5), (5.8, 6.8), (7, 7.3), (5, 9.1)], (11, 78, 162))


def slovenia(f):
    f.hstripes([W, (0, 93, 164), (237, 28, 36)])
    f.poly([(2.5, 1.5), (6, 1.5), (6, 5.5), (4.25, 7), (2.5, 5.5)], (237, 28, 36))
    f.poly([(3, 2), (5.5, 2), (5.5, 5.3), (4.25, 6.3), (3, 5.3)], (0, 93, 164))
    f.poly([(3, 5), (4.25, 3), (5.5, 5)], W)
    f.rect(3.5, 2.2, 4, 2.7, (255, 221, 0))


def spain(f):
    f.hstripes([(170, 21, 27), (241, 191, 0), (170, 21, 27)], [3, 6, 3])
    f.rect(3, 4, 6, 8, (173, 21, 25))
    f.rect(3.5, 4.5, 4.5, 7.5, (241, 191, 0))
    f.rect(4.5, 4.5, 5.5, 7.5, (196, 100, 40))
    f.rect(3.3, 3.3, 5.7, 4, (200, 160, 30))


def switzerland(f):
    f.fill((218, 41, 28))
    f.rect(6, 2, 8, 10, W)
    f.rect(3, 5, 11, 7, W)


def vatican(f):
    f.vstripes([(255, 224, 0), W], [7, 7])
    f.pixels(["..W..",
              ".WWW.",
              "Y...G",
              ".Y.G.",
              "..Y..",
              ".G.Y.",
              "G...Y"], {"W": (200, 200, 200), "Y": (200, 160, 30), "G": (140, 140, 140)},
             ox=8, oy=2)


def united_kingdom(f):
    # Drawn pixel by pixel: one quarter, mirrored, around the cross.
    quarter = ["RWBBB",
               "WRWBB",
               "BWRWB",
               "BBWRW"]
    top = [q + "WRRW" + q[::-1] for q in quarter]
    cross = ["WWWWWWRRWWWWWW", "R" * 14, "R" * 14, "WWWWWWRRWWWWWW"]
    f.pixels(top + cross + top[::-1], {"W": W, "B": (1, 33, 105), "R": (200, 16, 46)})


EUROPE = [
    ("Unknown", unknown),
    ("Russia", stripes_h(W, (0, 57, 166), (213, 43, 30))),
    ("Albania", albania),
    ("Andorra", andorra),
    ("Austria", stripes_h((237, 41, 57), W, (237, 41, 57))),
    ("Belarus", belarus),
    ("Belgium", stripes_v(K, (253, 218, 36), (239, 51, 64))),
    ("Bosnia & Herzegovina", bosnia),
    ("Bulgaria", stripes_h(W, (0, 150, 110), (214, 38, 18))),
    ("Croatia", croatia),
    ("Czech Republic", czech),
    ("Denmark", lambda f: (f.fill((200, 16, 46)), f.nordic_cross(W))),
    ("Estonia", stripes_h((0, 114, 206), K, W)),
    ("Faroe Islands", faroe),
    ("Finland", lambda f: (f.fill(W), f.nordic_cross((0, 47, 108), x=3, width=3, y=4))),
    ("France", stripes_v((0, 35, 149), W, (237, 41, 57))),
    ("Germany", stripes_h(K, (221, 0, 0), (255, 206, 0))),
    ("Gibraltar", gibraltar),
    ("Greece", greece),
    ("Guernsey", guernsey),
    ("Hungary", stripes_h((206, 41, 57), W, (71, 112, 80))),
    ("Iceland", iceland),
    ("Ireland", stripes_v((22, 155, 98), W, (255, 136, 62))),
    ("Isle of Man", isle_of_man),
    ("Italy", stripes_v((0, 146, 70), W, (206, 43, 55))),
    ("Jersey", jersey),
    ("Latvia", stripes_h((158, 48, 57), W, (158, 48, 57), heights=[5, 2, 5])),
    ("Liechtenstein", liechtenstein),
    ("Lithuania", stripes_h((253, 185, 19), (0, 106, 68), (193, 39, 45))),
    ("Luxembourg", stripes_h((237, 41, 57), W, (0, 161, 222))),
    ("Macedonia", macedonia),
    ("Malta", malta),
    ("Moldova", moldova),
    ("Monaco", stripes_h((206, 17, 38), W)),
    ("Netherlands", stripes_h((174, 28, 40), W, (33, 70, 139))),
    ("Norway", norway),
    ("Poland", stripes_h(W, (220, 20, 60))),
    ("Portugal", portugal),
    ("Romania", stripes_v((0, 43, 127), (252, 209, 22), (206, 17, 38))),
    ("San Marino", san_marino),
    ("Serbia-Montenegro", stripes_h((0, 56, 147), W, (206, 17, 38))),
    ("Slovakia", slovakia),
    ("Slovenia", slovenia),
    ("Spain", spain),
    ("Sweden", lambda f: (f.fill((0, 106, 167)), f.nordic_cross((254, 204, 0)))),
    ("Switzerland", switzerland),
    ("Ukraine", stripes_h((0, 87, 183), (255, 215, 0))),
    ("Vatican City", vatican),
    ("United Kingdom", united_kingdom),
]

# ---------------------------------------------------------------- Asia


def afghanistan(f):
    f.vstripes([K, (190, 0, 0), (0, 122, 54)])
    f.pixels([".#.#.",
              "#...#",
              "#.#.#",
              "#...#",
              ".###."], {"#": W}, ox=5, oy=4)


def azerbaijan(f):
    f.hstripes([(0, 181, 226), (239, 51, 64), (80, 158, 47)])
    f.crescent(6.4, 6, 1.9, 7.0, 6, 1.5, W)
    f.star(8.6, 6, 0.9, W, points=8)


def bahrain(f):
    f.fill((206, 17, 38))
    f.rect(0, 0, 3.5, HEIGHT, W)
    for k in range(5):
        y0 = k * HEIGHT / 5
        f.poly([(3.4, y0), (6, y0 + HEIGHT / 10), (3.4, y0 + HEIGHT / 5)], W)


def bhutan(f):
    f.fill((255, 213, 32))
    f.poly([(WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)], (255, 78, 18))
    f.line(3, 9, 11, 3, 2.0, W)
    f.circle(10.5, 3.5, 1.3, W)
    f.circle(3.5, 8.5, 1.1, W)


def biot(f):
    f.fill(W)
    for y in range(0, HEIGHT, 2):
        f.rect(0, y + 1, WIDTH, y + 2, (0, 33, 71))
    f.union_jack()
    f.rect(10, 7, 11, 11, (120, 80, 40))
    f.rect(9, 6, 12, 7, (0, 130, 60))
    f.pixel(10, 5, (0, 130, 60))
    f.pixel(9.5, 3.5, (200, 16, 46))
    f.pixel(10.5, 3.5, (255, 206, 0))


def brunei(f):
    f.fill((247, 224, 23))
    f.line(-1, 0.3, 15, 8.3, 2.6, W)
    f.line(-1, 3.0, 15, 11.0, 1.6, K)
    f.crescent(7, 6.3, 2.2, 7, 5.0, 1.9, (206, 17, 38))
    f.rect(6.5, 3, 7.5, 7, (206, 17, 38))
    f.rect(5.5, 3, 8.5, 3.8, (206, 17, 38))


def cambodia(f):
    f.hstripes([(3, 46, 161), (224, 0, 37), (3, 46, 161)], [3, 6, 3])
    f.rect(3.5, 6.5, 10.5, 8, W)
    f.rect(4.5, 5, 5.5, 6.5, W)
    f.rect(6.5, 3.8, 7.5, 6.5, W)
    f.rect(8.5, 5, 9.5, 6.5, W)


def china(f):
    f.fill((238, 28, 37))
    yellow = (255, 255, 0)
    f.star(2.7, 3.2, 2.2, yellow)
    for x, y in [(5.4, 1.2), (6.5, 2.6), (6.5, 4.3), (5.4, 5.6)]:
        f.circle(x, y, 0.55, yellow)


def cyprus(f):
    f.fill(W)
    f.poly([(2.5, 5.5), (4.5, 3.8), (7.5, 4.2), (9.5, 3.3), (12, 2.2), (10.8, 4.2),
            (9.5, 6.3), (6.5, 7), (3.5, 6.8)], (215, 124, 0))
    f.line(3.5, 8.3, 6.6, 9.5, 0.9, (0, 110, 60))
    f.line(10.5, 8.3, 7.4, 9.5, 0.9, (0, 110, 60))


def east_timor(f):
    f.fill((220, 36, 31))
    hoist_triangle(f, (255, 199, 38), 7.5)
    hoist_triangle(f, K, 4.8)
    f.star(1.7, 6, 1.4, W, turn=-60)


def georgia(f):
    red = (230, 0, 0)
    f.fill(W)
    f.rect(6, 0, 8, HEIGHT, red)
    f.rect(0, 5, WIDTH, 7, red)
    for cx, cy in [(3, 2.5), (11, 2.5), (3, 9.5), (11, 9.5)]:
        f.rect(cx - 0.5, cy - 1.5, cx + 0.5, cy + 1.5, red)
        f.rect(cx - 1.5, cy - 0.5, cx + 1.5, cy + 0.5, red)


def hong_kong(f):
    import math
    f.fill((222, 41, 16))
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        f.ellipse(7 + 1.8 * math.cos(a), 6 + 1.8 * math.sin(a), 1.4, 1.4, W)
    f.circle(7, 6, 0.7, W)


def india(f):
    f.hstripes([(255, 153, 51), W, (19, 136, 8)])
    f.ring(7, 6, 1.9, 1.1, (0, 0, 128))
    f.pixel(6.5, 5.5, (0, 0, 128))


def iran(f):
    f.hstripes([(35, 159, 64), W, (218, 0, 0)])
    red = (218, 0, 0)
    f.rect(6.5, 4.5, 7.5, 7.5, red)
    f.pixel(5.5, 5, red)
    f.pixel(8.5, 5, red)
    f.pixel(5.5, 6, red)
    f.pixel(8.5, 6, red)


def iraq(f):
    f.hstripes([(206, 17, 38), W, K])
    green = (0, 122, 61)
    f.pixels(["#.#..#.#.#",
              "######.###"], {"#": green}, ox=2, oy=5)


def israel(f):
    blue = (0, 56, 184)
    f.fill(W)
    f.rect(0, 1, WIDTH, 2.5, blue)
    f.rect(0, 9.5, WIDTH, 11, blue)
    for pts in [[(7, 3.3), (9.4, 7.4), (4.6, 7.4)], [(7, 8.7), (9.4, 4.6), (4.6, 4.6)]]:
        for i in range(3):
            a, b = pts[i], pts[(i + 1) % 3]
            f.line(a[0], a[1], b[0], b[1], 0.7, blue)


def jordan(f):
    f.hstripes([K, W, (0, 122, 61)])
    hoist_triangle(f, (206, 17, 38), 6.5)
    f.star(2.2, 6, 1.1, W, points=7)


def kazakhstan(f):
    gold = (254, 197, 0)
    f.fill((0, 175, 202))
    f.star(7.5, 4.5, 3.0, gold, points=16, inner=0.7)
    f.circle(7.5, 4.5, 1.7, gold)
    f.line(4.5, 8.5, 10.5, 8.5, 0.9, gold)
    f.line(5, 9.5, 10, 9.5, 0.7, gold)
    for y in range(1, HEIGHT, 2):
        f.pixel(1, y, gold)


def kyrgyzstan(f):
    f.fill((232, 17, 45))
    f.star(7, 6, 4.2, (255, 239, 0), points=20, inner=0.65)
    f.circle(7, 6, 2.4, (255, 239, 0))
    f.ring(7, 6, 1.8, 1.2, (232, 17, 45))
    f.line(5.5, 5.5, 8.5, 5.5, 0.5, (232, 17, 45))
    f.line(5.5, 6.5, 8.5, 6.5, 0.5, (232, 17, 45))


def kuwait(f):
    f.hstripes([(0, 122, 61), W, (206, 17, 38)])
    f.poly([(0, 0), (4, 4), (4, 8), (0, 12)], K)


def laos(f):
    f.hstripes([(206, 17, 38), (0, 40, 104), (206, 17, 38)], [3, 6, 3])
    f.circle(7, 6, 2.1, W)


def lebanon(f):
    f.hstripes([(237, 28, 36), W, (237, 28, 36)], [3, 6, 3])
    f.poly([(7, 3.3), (10, 8), (4, 8)], (0, 166, 81))
    f.rect(6.5, 8, 7.5, 9, (0, 166, 81))


def macau(f):
    f.fill((0, 133, 102))
    for x, y in [(4, 3.5), (5.5, 2.2), (7, 1.8), (8.5, 2.2), (10, 3.5)]:
        f.circle(x, y, 0.55, (255, 222, 0))
    f.ellipse(7, 6.2, 1.0, 1.6, W)
    f.ellipse(5.4, 6.8, 1.0, 0.9, W)
    f.ellipse(8.6, 6.8, 1.0, 0.9, W)
    f.rect(4, 8.3, 10, 8.9, W)
    f.rect(5, 9.6, 9, 10.2, W)


def malaysia(f):
    red = (204, 0, 1)
    f.hstripes([red if k % 2 == 0 else W for k in range(12)])
    f.rect(0, 0, 7, 7, (1, 0, 102))
    f.crescent(3, 3.5, 2.4, 3.9, 3.5, 2.0, (255, 204, 0))
    f.star(5.3, 3.5, 1.3, (255, 204, 0), points=10, inner=0.5)


def maldives(f):
    f.fill((210, 16, 52))
    f.rect(3, 2.5, 11, 9.5, (0, 126, 58))
    f.crescent(7.2, 6, 2.2, 8.1, 6, 1.9, W)


def mongolia(f):
    red = (196, 39, 47)
    f.vstripes([red, (1, 90, 169), red])
    gold = (255, 210, 0)
    f.pixels([".#.",
              "###",
              "...",
              "###",
              "#.#",
              "###",
              "...",
              "###"], {"#": gold}, ox=1, oy=2)


def myanmar(f):
    f.hstripes([(254, 203, 0), (52, 178, 51), (234, 40, 57)])
    f.star(7, 6.4, 4.8, W, inner=0.42)


def nepal(f):
    # Not a rectangle: the pixels around the two pennants stay transparent.
    f.fill(None)
    f.pixels(["BB........",
              "BRB.......",
              "BRRB......",
              "BRRRB.....",
              "BWRWRB....",
              "BRWRRRB...",
              "BRRRBBBB..",
              "BRRRRRB...",
              "BRWWRRRB..",
              "BRWWRRRRB.",
              "BRRRRRRRRB",
              "BBBBBBBBBB"], {"B": (0, 56, 147), "R": (220, 20, 60), "W": W}, ox=2)


def north_korea(f):
    red = (237, 28, 39)
    f.hstripes([(2, 79, 162), W, red, W, (2, 79, 162)], [2, 0.7, 6.6, 0.7, 2])
    f.circle(4.5, 6, 2.2, W)
    f.star(4.5, 6.1, 1.9, red)


def oman(f):
    red = (219, 22, 31)
    f.hstripes([W, red, (0, 125, 50)], [4, 4, 4])
    f.rect(0, 0, 4.5, HEIGHT, red)
    f.pixels(["#.#",
              ".#.",
              "#.#"], {"#": W}, ox=1, oy=1)


def pakistan(f):
    green = (1, 65, 28)
    f.fill(green)
    f.rect(0, 0, 3, HEIGHT, W)
    f.crescent(8.6, 6.3, 3.0, 9.5, 5.5, 2.6, W)
    f.star(10.4, 4.4, 1.1, W)


def philippines(f):
    f.hstripes([(0, 56, 168), (206, 17, 38)])
    f.poly([(0, 0), (6.5, 6), (0, 12)], W)
    yellow = (252, 209, 22)
    f.star(2.2, 6, 1.6, yellow, points=8, inner=0.55)
    for x, y in [(0.9, 1.4), (0.9, 10.6), (5.0, 6.0)]:
        f.circle(x, y, 0.5, yellow)


def qatar(f):
    f.fill((138, 21, 56))
    f.rect(0, 0, 4, HEIGHT, W)
    for y in range(0, HEIGHT, 2):
        f.pixel(4, y, W)


def saudi_arabia(f):
    f.fill((0, 108, 53))
    f.pixels(["#..#.#.##.",
              "####.####."], {"#": W}, ox=2, oy=3)
    f.rect(3, 8, 11, 9, W)
    f.pixel(10, 7, W)


def singapore(f):
    f.hstripes([(239, 51, 64), W])
    f.crescent(3, 3, 2.2, 3.9, 3, 1.9, W)
    for x, y in [(5.3, 1.6), (4.5, 2.7), (6.2, 2.7), (4.8, 4.2), (5.8, 4.2)]:
        f.circle(x, y, 0.42, W)


def south_korea(f):
    red, blue = (205, 46, 58), (0, 71, 160)
    f.fill(W)
    f.half_disc(7, 6, 2.7, red, upper=True)
    f.half_disc(7, 6, 2.7, blue, upper=False)
    f.circle(5.65, 6, 1.35, red)
    f.circle(8.35, 6, 1.35, blue)
    for x0, y0, x1, y1 in [(1.2, 3.5, 3.5, 1.0), (10.5, 1.0, 12.8, 3.5),
                           (1.2, 8.5, 3.5, 11.0), (10.5, 11.0, 12.8, 8.5)]:
        f.line(x0, y0, x1, y1, 1.3, K)


def sri_lanka(f):
    f.fill((255, 190, 41))
    f.rect(1, 1, 2.8, 11, (0, 83, 78))
    f.rect(2.8, 1, 4.6, 11, (255, 122, 0))
    f.rect(5.4, 1, 13, 11, (141, 21, 55))
    f.pixels(["..##..",
              ".####.",
              "#####.",
              ".####.",
              ".#..#."], {"#": (255, 190, 41)}, ox=6.5, oy=3.5)


def syria(f):
    f.hstripes([(206, 17, 38), W, K])
    f.star(4.5, 6.1, 1.6, (0, 122, 61))
    f.star(9.5, 6.1, 1.6, (0, 122, 61))


def taiwan(f):
    f.fill((254, 0, 0))
    f.rect(0, 0, 7, 6, (0, 0, 149))
    f.star(3.5, 3, 2.5, W, points=12, inner=0.6)
    f.circle(3.5, 3, 1.2, (0, 0, 149))
    f.circle(3.5, 3, 0.9, W)


def tajikistan(f):
    f.hstripes([(204, 0, 0), W, (0, 102, 0)], [3, 6, 3])
    gold = (248, 195, 0)
    f.pixels(["#.#.#",
              "#####"], {"#": gold}, ox=4.5, oy=5.5)
    for x in (3.5, 5.2, 7, 8.8, 10.5):
        f.circle(x, 4.2 if x in (5.2, 8.8) else (3.8 if x == 7 else 4.8), 0.4, gold)


def turkey(f):
    f.fill((227, 10, 23))
    f.crescent(5.3, 6, 3.0, 6.1, 6, 2.4, W)
    f.star(9.1, 6, 1.4, W, turn=180)


def turkmenistan(f):
    f.fill((0, 132, 66))
    f.rect(2, 0, 5, HEIGHT, (198, 0, 50))
    for y in range(0, HEIGHT, 3):
        f.pixel(3, y + 1, (250, 200, 120))
        f.pixel(3, y + 2, (250, 200, 120))
    f.crescent(7.7, 3, 1.8, 8.4, 2.6, 1.5, W)
    for x, y in [(9, 1.2), (10.2, 2.2), (10.2, 3.6)]:
        f.circle(x, y, 0.45, W)


def uae(f):
    f.hstripes([(0, 115, 47), W, K])
    f.rect(0, 0, 4, HEIGHT, (239, 51, 64))


def uzbekistan(f):
    red = (206, 17, 38)
    f.hstripes([(0, 153, 181), red, W, red, (30, 181, 58)], [3, 1, 4, 1, 3])
    f.pixels([".#..#.#",
              "#......",
              ".#.#.#."], {"#": W}, ox=1, oy=0)


def yemen(f):
    f.hstripes([(206, 17, 38), W, K])


ASIA = [
    ("Unknown", unknown),
    ("Afghanistan", afghanistan),
    ("Armenia", stripes_h((217, 0, 18), (0, 51, 160), (242, 168, 0))),
    ("Azerbaijan", azerbaijan),
    ("Bahrain", bahrain),
    ("Bangladesh", lambda f: (f.fill((0, 106, 78)), f.circle(6.2, 6, 3.2, (244, 42, 65)))),
    ("Bhutan", bhutan),
    ("British Indian Ocean Territory", biot),
    ("Brunei", brunei),
    ("Cambodia", cambodia),
    ("China", china),
    ("Cyprus", cyprus),
    ("East Timor", east_timor),
    ("Georgia", georgia),
    ("Hong Kong", hong_kong),
    ("India", india),
    ("Indonesia", stripes_h((237, 28, 36), W)),
    ("Iran", iran),
    ("Iraq", iraq),
    ("Israel", israel),
    ("Japan", lambda f: (f.fill(W), f.circle(7, 6, 3.5, (188, 0, 45)))),
    ("Jordan", jordan),
    ("Kazakhstan", kazakhstan),
    ("Kuwait", kuwait),
    ("Kyrgyzstan", kyrgyzstan),
    ("Laos", laos),
    ("Lebanon", lebanon),
    ("Macau", macau),
    ("Malaysia", malaysia),
    ("Maledives", maldives),
    ("Mongolia", mongolia),
    ("Myanmar", myanmar),
    ("Nepal", nepal),
    ("North Korea", north_korea),
    ("Oman", oman),
    ("Pakistan", pakistan),
    ("Philippines", philippines),
    ("Qatar", qatar),
    ("Saudi Arabia", saudi_arabia),
    ("Singapore", singapore),
    ("South Korea", south_korea),
    ("Sri-Lanka", sri_lanka),
    ("Syria", syria),
    ("Taiwan", taiwan),
    ("Tajikistan", tajikistan),
    ("Thailand", stripes_h((165, 25, 49), W, (45, 42, 74), W, (165, 25, 49), heights=[2, 2, 4, 2, 2])),
    ("Turkey", turkey),
    ("Turkmenistan", turkmenistan),
    ("United Arab Emirates", uae),
    ("Uzbekistan", uzbekistan),
    ("Vietnam", lambda f: (f.fill((218, 37, 29)), f.star(7, 6.3, 4.3, (255, 255, 0)))),
    ("Yemen", yemen),
]

# ---------------------------------------------------------------- North America


def antigua(f):
    f.fill((206, 17, 38))

    def band(a, b, colour):
        f.poly([(7 * a / 12, a), (14 - 7 * a / 12, a), (14 - 7 * b / 12, b), (7 * b / 12, b)], colour)
    band(0, 5, K)
    with f.clip(0, 0, WIDTH, 5):
        f.star(7, 5, 2.8, (252, 209, 22), points=8, inner=0.55)
    band(5, 7.5, (0, 114, 198))
    band(7.5, 12, W)


def aruba(f):
    f.fill((65, 143, 222))
    f.rect(0, 7.5, WIDTH, 8.3, (249, 232, 20))
    f.rect(0, 9.3, WIDTH, 10.1, (249, 232, 20))
    f.star(2.6, 2.6, 2.1, W, points=4, inner=0.35)
    f.star(2.6, 2.6, 1.4, (239, 51, 64), points=4, inner=0.35)


def barbados(f):
    f.vstripes([(0, 38, 127), (255, 199, 38), (0, 38, 127)])
    f.pixels(["#.#.#",
              "#.#.#",
              "#####",
              "..#..",
              "..#.."], {"#": K}, ox=4.5, oy=3.5)


def belize(f):
    f.fill((0, 48, 135))
    f.rect(0, 0, WIDTH, 1, (206, 17, 38))
    f.rect(0, 11, WIDTH, 12, (206, 17, 38))
    f.circle(7, 6, 3.6, W)
    f.ring(7, 6, 3.2, 2.4, (0, 128, 50))
    f.rect(6, 5, 8, 7, (100, 140, 200))
    f.rect(6.5, 4, 7.5, 5, (120, 80, 40))


def canada(f):
    red = (216, 6, 33)
    f.vstripes([red, W, red], [3, 8, 3])
    f.pixels(["...##...",
              ".#.##.#.",
              ".######.",
              "########",
              ".######.",
              "..####..",
              "...##...",
              "...##..."], {"#": red}, ox=3, oy=2)


def cuba(f):
    blue = (0, 42, 143)
    f.hstripes([blue, W, blue, W, blue], [3, 2, 2, 2, 3])
    hoist_triangle(f, (207, 20, 43), 6.5)
    f.star(2.2, 6, 1.5, W)


def dominica(f):
    f.fill((0, 99, 65))
    for k, c in enumerate([(252, 209, 22), K, W]):
        f.rect(6 + k, 0, 7 + k, HEIGHT, c)
        f.rect(0, 5 + k, WIDTH, 6 + k, c)
    f.circle(7, 6, 2.6, (206, 17, 38))
    f.ellipse(7, 6, 0.8, 1.3, (0, 140, 60))


def dominican(f):
    blue, red = (0, 45, 98), (206, 17, 38)
    f.fill(W)
    f.rect(0, 0, 6, 5, blue)
    f.rect(8, 7, 14, 12, blue)
    f.rect(8, 0, 14, 5, red)
    f.rect(0, 7, 6, 12, red)
    f.pixel(6.5, 5.5, (0, 110, 60))


def greenland(f):
    red = (200, 16, 46)
    f.hstripes([W, red])
    f.half_disc(5, 6, 3.6, red, upper=True)
    f.half_disc(5, 6, 3.6, W, upper=False)


def grenada(f):
    red, yellow, green = (206, 17, 38), (252, 209, 22), (0, 122, 94)
    f.fill(red)
    x0, y0, x1, y1 = 1.5, 1.5, 12.5, 10.5
    cx, cy = 7, 6
    f.poly([(x0, y0), (x1, y0), (cx, cy)], yellow)
    f.poly([(x0, y1), (x1, y1), (cx, cy)], yellow)
    f.poly([(x0, y0), (x0, y1), (cx, cy)], green)
    f.poly([(x1, y0), (x1, y1), (cx, cy)], green)
    f.circle(cx, cy, 1.5, red)
    f.circle(cx, cy, 0.6, yellow)
    for x in (3.5, 7, 10.5):
        f.circle(x, 0.75, 0.45, yellow)
        f.circle(x, 11.25, 0.45, yellow)
    f.circle(3.2, 6, 0.7, (220, 120, 40))


def guatemala(f):
    f.vstripes([(73, 151, 208), W, (73, 151, 208)])
    f.ring(7, 6, 2.2, 1.4, (60, 140, 60))
    f.rect(6.5, 5.5, 7.5, 6.5, (90, 150, 90))


def haiti(f):
    f.hstripes([(0, 32, 159), (210, 16, 52)])
    f.rect(4.5, 4, 9.5, 8, W)
    f.rect(6.5, 4.5, 7.5, 7, (0, 120, 60))
    f.rect(5.5, 7, 8.5, 7.7, (0, 120, 60))


def honduras(f):
    blue = (0, 115, 207)
    f.hstripes([blue, W, blue])
    for x, y in [(5, 5), (9, 5), (7, 6), (5, 7), (9, 7)]:
        f.circle(x, y, 0.55, blue)


def jamaica(f):
    f.fill((0, 155, 58))
    f.poly([(0, 0), (7, 6), (0, 12)], K)
    f.poly([(14, 0), (7, 6), (14, 12)], K)
    f.line(0, 0, WIDTH, HEIGHT, 1.7, (254, 209, 0))
    f.line(0, HEIGHT, WIDTH, 0, 1.7, (254, 209, 0))


def martinique(f):
    f.fill((0, 56, 147))
    f.rect(6, 0, 7, HEIGHT, W)
    f.rect(0, 5, WIDTH, 6, W)
    for ox, oy in [(2, 1), (9, 1), (2, 8), (9, 8)]:
        f.pixels(["##.",
                  ".#.",
                  ".##"], {"#": W}, ox=ox, oy=oy)


def mexico(f):
    f.vstripes([(0, 104, 71), W, (206, 17, 38)])
    f.ellipse(7, 5.7, 1.2, 1.4, (140, 90, 40))
    f.rect(5.7, 7.3, 8.3, 7.9, (0, 104, 71))


def nicaragua(f):
    blue = (0, 103, 198)
    f.hstripes([blue, W, blue])
    f.poly([(7, 4.3), (8.7, 7.4), (5.3, 7.4)], (60, 150, 210))
    f.rect(6, 6.4, 8, 7.2, (0, 140, 70))


def panama(f):
    blue, red = (0, 82, 147), (218, 18, 26)
    f.fill(W)
    f.rect(7, 0, 14, 6, red)
    f.rect(0, 6, 7, 12, blue)
    f.star(3.5, 3.1, 1.8, blue)
    f.star(10.5, 9.1, 1.8, red)


def puerto_rico(f):
    red = (237, 0, 0)
    f.hstripes([red, W, red, W, red], [3, 2, 2, 2, 3])
    hoist_triangle(f, (0, 80, 240), 6.5)
    f.star(2.2, 6, 1.5, W)


def saint_kitts(f):
    split_diagonal(f, (0, 158, 73), (206, 17, 38))
    diagonal_band(f, [((252, 209, 22), 5.0), (K, 3.2)])
    f.star(4.6, 7.7, 1.1, W)
    f.star(9.4, 4.3, 1.1, W)


def saint_lucia(f):
    f.fill((102, 204, 255))
    f.poly([(7, 1.2), (10.6, 11), (3.4, 11)], W)
    f.poly([(7, 2.6), (9.6, 11), (4.4, 11)], K)
    f.poly([(7, 6.2), (9.8, 11), (4.2, 11)], (252, 209, 22))


def saint_pierre(f):
    f.fill((0, 100, 180))
    f.rect(0.5, 9, 14, 9.7, W)
    f.rect(0.5, 10.6, 14, 11.3, W)
    f.poly([(6, 6.5), (12, 6.5), (11, 8.3), (7, 8.3)], (255, 206, 0))
    f.rect(8.6, 2, 9.3, 6.5, (255, 206, 0))
    f.poly([(9.3, 2.5), (11.5, 5.8), (9.3, 5.8)], (255, 206, 0))
    f.rect(0, 0, 4, 4, (213, 43, 30))
    f.line(0, 0, 4, 4, 0.9, (0, 140, 70))
    f.line(0, 4, 4, 0, 0.9, (0, 140, 70))
    f.rect(1.6, 0, 2.4, 4, W)
    f.rect(0, 1.6, 4, 2.4, W)
    f.rect(0, 4, 4, 8, W)
    f.pixel(1, 5, K)
    f.pixel(2.5, 6.2, K)
    f.rect(0, 8, 4, 12, (213, 43, 30))
    f.rect(1, 9, 3, 11, (255, 206, 0))


def svg(f):
    f.vstripes([(0, 114, 198), (254, 209, 0), (0, 149, 67)], [3.5, 7, 3.5])
    green = (0, 149, 67)
    for x, y in [(5.2, 4.2), (8.8, 4.2), (7, 7.4)]:
        f.poly([(x, y - 1.5), (x + 1.1, y), (x, y + 1.5), (x - 1.1, y)], green)


def trinidad(f):
    f.fill((218, 26, 53))
    diagonal_band(f, [(W, 4.2), (K, 2.8)], rising=False)


def usa(f):
    red = (178, 34, 52)
    colours = [red if k % 2 == 0 else W for k in range(11)]
    f.hstripes(colours, [1] * 10 + [2])
    f.rect(0, 0, 7, 7, (60, 59, 110))
    for y in range(1, 7, 2):
        for x in range(1, 7, 2):
            f.pixel(x, y, W)


def virgin_islands(f):
    f.fill(W)
    blue = (0, 70, 160)
    f.ellipse(7, 5.5, 3.2, 1.5, (255, 199, 0))
    f.rect(6, 4.5, 8, 8.5, (255, 199, 0))
    f.rect(6.3, 5.3, 7.7, 7.5, (0, 120, 200))
    f.pixels(["#.#",
              "#.#",
              ".#."], {"#": blue}, ox=1, oy=5)
    f.rect(11, 5, 12, 8, blue)


def british_badge(colour, accent):
    def inner(f, x, y):
        f.circle(x, y - 0.2, 0.7, accent)
    return badge(colour, inner)


NORTH_AMERICA = [
    ("Unknown", unknown),
    ("Anguilla", lambda f: f.ensign(NAVY, badge(W, lambda f, x, y: (
        f.rect(x - 1.2, y + 0.2, x + 1.2, y + 2, (60, 140, 220)),
        f.circle(x, y - 0.6, 0.8, (240, 120, 0)))))),
    ("Antigua and Barbuda", antigua),
    ("Aruba", aruba),
    ("Bahamas", lambda f: (f.hstripes([(0, 171, 201), (255, 199, 44), (0, 171, 201)]),
                           hoist_triangle(f, K, 6))),
    ("Barbados", barbados),
    ("Belize", belize),
    ("Bermuda", lambda f: f.ensign((200, 16, 46), british_badge(W, (200, 16, 46)))),
    ("British Virgin Islands", lambda f: f.ensign(NAVY, british_badge((0, 130, 60), W))),
    ("Canada", canada),
    ("Cayman Islands", lambda f: f.ensign(NAVY, lambda f: (
        f.circle(10.5, 6, 2.4, W),
        f.rect(9.3, 4.4, 11.7, 5.6, (200, 16, 46)),
        f.rect(9.3, 5.6, 11.7, 7.6, (0, 90, 180)),
        f.pixel(10, 3, (0, 140, 60))))),
    ("Costa Rica", stripes_h((0, 43, 127), W, (206, 17, 38), W, (0, 43, 127),
                             heights=[2, 2, 4, 2, 2])),
    ("Cuba", cuba),
    ("Dominica", dominica),
    ("Dominican Republic", dominican),
    ("El Salvador", lambda f: (f.hstripes([(0, 71, 171), W, (0, 71, 171)]),
                               f.poly([(7, 4.4), (8.5, 7.2), (5.5, 7.2)], (240, 190, 0)),
                               f.rect(6.3, 6.2, 7.7, 7.2, (0, 140, 70)))),
    ("Greenland", greenland),
    ("Grenada", grenada),
    ("Guatemala", guatemala),
    ("Haiti", haiti),
    ("Honduras", honduras),
    ("Jamaica", jamaica),
    ("Martinique", martinique),
    ("Mexico", mexico),
    ("Montserrat", lambda f: f.ensign(NAVY, badge((60, 140, 220), lambda f, x, y: (
        f.rect(x - 1.2, y + 0.2, x + 1.2, y + 2, (0, 140, 60)),
        f.rect(x - 0.3, y - 1.5, x + 0.3, y + 1.5, (120, 80, 40)))))),
    ("Nicaragua", nicaragua),
    ("Panama", panama),
    ("Puerto Rico", puerto_rico),
    ("Saint Kitts and Nevis", saint_kitts),
    ("Saint Lucia", saint_lucia),
    ("Saint Pierre and Miquelon", saint_pierre),
    ("Saint Vincent and the Grenadines", svg),
    ("Trinidad and Tobago", trinidad),
    ("Turks and Caicos Islands", lambda f: f.ensign(NAVY, badge((255, 206, 0), lambda f, x, y: (
        f.circle(x, y - 0.8, 0.6, (240, 120, 150)),
        f.rect(x - 0.3, y + 0.2, x + 0.3, y + 1.6, (0, 140, 60)))))),
    ("USA", usa),
    ("Virgin Islands", virgin_islands),
]

# ---------------------------------------------------------------- South America


def brazil(f):
    f.fill((0, 156, 59))
    f.poly([(0.8, 6), (7, 0.8), (13.2, 6), (7, 11.2)], (255, 223, 0))
    f.circle(7, 6, 2.8, (0, 39, 118))
    with f.clip(4, 3, 10, 9):
        f.shape(lambda x, y: (x - 7) ** 2 + (y - 6) ** 2 <= 2.8 ** 2
                and abs((y - 6) - 0.2 * (x - 7) + 0.15) < 0.45, (4, 3, 10, 9), W)


def chile(f):
    f.hstripes([W, (213, 43, 30)])
    f.rect(0, 0, 5, 6, (0, 57, 166))
    f.star(2.5, 3.1, 1.7, W)


def colombia_like(emblem=False):
    def paint(f):
        f.hstripes([(252, 209, 22), (0, 56, 147), (206, 17, 38)], [6, 3, 3])
        if emblem:
            f.ellipse(7, 6.3, 1.4, 1.9, (120, 90, 50))
            f.ellipse(7, 6.8, 0.8, 1.0, (60, 150, 200))
            f.rect(5, 4.2, 9, 4.8, (90, 70, 40))
    return paint


def guyana(f):
    f.fill((0, 158, 73))
    f.poly([(0, 0), (14, 6), (0, 12)], W)
    f.poly([(0, 1), (12.6, 6), (0, 11)], (252, 209, 22))
    f.poly([(0, 0), (7, 6), (0, 12)], K)
    f.poly([(0, 1.1), (5.8, 6), (0, 10.9)], (206, 17, 38))


def suriname(f):
    f.hstripes([(55, 126, 63), W, (180, 10, 56), W, (55, 126, 63)], [2.4, 1, 5.2, 1, 2.4])
    f.star(7, 6.2, 2.3, (236, 200, 0))


def uruguay(f):
    blue = (0, 56, 168)
    f.hstripes([W if k % 2 == 0 else blue for k in range(9)], [2, 1, 1, 1, 2, 1, 1, 1, 2])
    f.rect(0, 0, 5, 5, W)
    f.star(2.5, 2.5, 2.2, (252, 209, 22), points=8, inner=0.55)
    f.circle(2.5, 2.5, 1.1, (252, 209, 22))


def venezuela(f):
    f.hstripes([(255, 204, 0), (0, 36, 125), (207, 20, 43)])
    for x, y in [(3.5, 6.8), (4.7, 5.5), (6.2, 4.9), (7.8, 4.9), (9.3, 5.5), (10.5, 6.8)]:
        f.circle(x, y, 0.5, W)


SOUTH_AMERICA = [
    ("Unknown", unknown),
    ("Argentina", lambda f: (f.hstripes([(116, 172, 223), W, (116, 172, 223)]),
                             f.circle(7, 6, 1.4, (246, 180, 14)))),
    ("Bolivia", stripes_h((213, 43, 30), (249, 228, 0), (0, 122, 51))),
    ("Brazil", brazil),
    ("Chile", chile),
    ("Colombia", colombia_like()),
    ("Equador", colombia_like(emblem=True)),
    ("Falkland Islands", lambda f: f.ensign(NAVY, badge((0, 90, 180), lambda f, x, y: (
        f.ellipse(x, y - 0.6, 0.9, 0.6, W),
        f.rect(x - 1.2, y + 0.6, x + 1.2, y + 1.2, W))))),
    ("Guyana", guyana),
    ("Paraquay", lambda f: (f.hstripes([(213, 43, 30), W, (0, 56, 168)]),
                            f.ring(7, 6, 1.5, 0.8, (60, 140, 60)),
                            f.circle(7, 6, 0.5, (252, 209, 22)))),
    ("Peru", stripes_v((217, 16, 35), W, (217, 16, 35))),
    ("South Georgia", lambda f: f.ensign(NAVY, badge((0, 130, 60), lambda f, x, y: (
        f.circle(x, y - 0.4, 0.8, W),
        f.rect(x - 1.2, y + 0.8, x + 1.2, y + 1.3, (0, 90, 180)))))),
    ("Suriname", suriname),
    ("Uruquay", uruguay),
    ("Venezuela", venezuela),
]

# ---------------------------------------------------------------- Oceania


def american_samoa(f):
    f.fill((0, 40, 104))
    f.poly([(14, -0.5), (0, 6), (14, 12.5)], (190, 0, 39))
    f.poly([(14, 1.2), (2.4, 6), (14, 10.8)], W)
    f.ellipse(10.5, 6, 1.6, 1.2, (150, 100, 50))
    f.rect(9, 6.8, 12, 7.4, (252, 209, 22))


def southern_cross(f, colour, border=None):
    """The four stars of the Southern Cross in the fly, each a small plus."""
    for x, y in [(9, 1), (11, 4), (8, 5), (9, 9)]:
        if border:
            f.pixels([".#.", "#.#", ".#."], {"#": border}, ox=x, oy=y)
            f.pixel(x + 1, y + 1, colour)
        else:
            f.pixels([".#.", "###", ".#."], {"#": colour}, ox=x, oy=y)


def australia(f):
    f.ensign((0, 0, 139))
    f.pixels([".#.", "###", ".#."], {"#": W}, ox=2, oy=8)
    southern_cross(f, W)
    f.pixel(12, 7, W)


def new_zealand(f):
    f.ensign(NAVY)
    southern_cross(f, (200, 16, 46), border=W)


def cook_islands(f):
    import math
    f.ensign(NAVY)
    f.pixels([".#.#.",
              "#...#",
              ".....",
              "#...#",
              ".#.#."], {"#": W}, ox=8, oy=4)


def fiji(f):
    f.ensign((104, 191, 229), lambda f: (
        f.poly([(8.8, 3.3), (12.2, 3.3), (12.2, 7.5), (10.5, 9.5), (8.8, 7.5)], W),
        f.rect(8.8, 3.3, 12.2, 4.6, (200, 16, 46)),
        f.rect(10.2, 4.6, 10.8, 9, (200, 16, 46)),
        f.rect(8.8, 6, 12.2, 6.6, (200, 16, 46))))


def french_polynesia(f):
    f.hstripes([(206, 17, 38), W, (206, 17, 38)], [3, 6, 3])
    f.half_disc(7, 6.5, 2.2, (252, 209, 22), upper=True)
    f.rect(4.8, 6.5, 9.2, 7.2, (0, 80, 160))
    f.rect(5.5, 7.4, 8.5, 8.0, (0, 80, 160))
    f.rect(5.5, 5.5, 8.5, 6.2, (206, 17, 38))


def guam(f):
    f.fill((197, 32, 46))
    f.rect(1, 1, 13, 11, (0, 46, 135))
    f.ellipse(7, 6, 2.4, 3.4, (197, 32, 46))
    f.ellipse(7, 6, 1.8, 2.8, (110, 180, 230))
    f.rect(5.4, 6.8, 8.6, 8.8, (240, 220, 150))
    f.rect(7.4, 4, 7.9, 6.8, (0, 120, 50))


def kiribati(f):
    f.fill((206, 17, 38))
    f.hstripes([(0, 56, 168), W, (0, 56, 168), W, (0, 56, 168)], x0=0, x1=WIDTH, y0=7, y1=12)
    with f.clip(0, 0, WIDTH, 7):
        f.star(7, 7, 3.6, (252, 209, 22), points=9, inner=0.6)
    f.half_disc(7, 7, 2.0, (252, 209, 22), upper=True)
    f.line(4, 2.6, 7, 1.8, 0.8, (252, 209, 22))
    f.line(7, 1.8, 10, 2.6, 0.8, (252, 209, 22))


def marshall_islands(f):
    f.fill((0, 56, 147))
    f.poly([(0, 11.2), (14, 0), (14, 2.2)], (221, 117, 0))
    f.poly([(0, 12), (14, 2.2), (14, 4.4)], W)
    f.star(3.3, 3.2, 2.2, W, points=12, inner=0.45)


def micronesia(f):
    f.fill((117, 178, 221))
    for x, y in [(6, 1), (3, 5), (9, 5), (6, 8)]:
        f.pixels([".#.", "###", ".#."], {"#": W}, ox=x, oy=y)


def nauru(f):
    f.fill((0, 43, 127))
    f.rect(0, 5.4, WIDTH, 6.6, (255, 199, 44))
    f.star(3.6, 8.9, 1.7, W, points=12, inner=0.5)


def niue(f):
    f.fill((254, 221, 0))
    f.union_jack()
    f.pixel(3, 2, (254, 221, 0))


def norfolk(f):
    green = (0, 122, 61)
    f.vstripes([green, W, green], [4, 6, 4])
    f.poly([(7, 1.3), (9.3, 9.6), (4.7, 9.6)], green)
    f.rect(6.6, 9.6, 7.4, 10.8, green)


def northern_mariana(f):
    f.fill((0, 113, 188))
    f.ring(7, 6, 4.6, 3.6, (80, 160, 60))
    f.rect(6, 6.5, 8, 9.5, (170, 170, 170))
    f.star(7, 5.2, 2.3, W)


def png(f):
    f.fill(K)
    f.poly([(0, 0), (14, 0), (14, 12)], (206, 17, 38))
    f.poly([(7.5, 3.6), (11.5, 2.0), (10.5, 3.8), (12, 5.5), (9.2, 4.6)], (252, 209, 22))
    for x, y in [(2, 6), (1, 8), (4, 8), (2, 10)]:
        f.pixel(x, y, W)


def pitcairn(f):
    f.ensign(NAVY, badge((0, 150, 70), lambda f, x, y: (
        f.rect(x - 1.2, y - 1.9, x + 1.2, y - 0.3, (60, 140, 220)),
        f.rect(x - 0.3, y - 1.4, x + 0.3, y + 1.3, (252, 209, 22)))))


def samoa(f):
    f.fill((206, 17, 38))
    f.rect(0, 0, 7, 6, (0, 43, 127))
    for x, y in [(3, 1), (5, 2), (1, 3), (3, 4)]:
        f.pixel(x, y, W)


def solomon(f):
    split_diagonal(f, (33, 90, 170), (0, 122, 61))
    diagonal_band(f, [((252, 209, 22), 1.4)])
    for x, y in [(1, 1), (4, 1), (2.5, 2.5), (1, 4), (4, 4)]:
        f.pixel(x, y, W)


def tonga(f):
    red = (193, 0, 0)
    f.fill(red)
    f.rect(0, 0, 6, 6, W)
    f.rect(2, 1, 4, 5, red)
    f.rect(1, 2, 5, 4, red)


def tuvalu(f):
    f.ensign((0, 157, 224))
    for x, y in [(9, 1.8), (12, 2.2), (10.5, 4.2), (8.5, 6.5), (12.8, 6.2),
                 (10.5, 8.2), (8.8, 10.2), (12.2, 10.0), (3.5, 9.5)]:
        f.circle(x, y, 0.6, (255, 206, 0))


def vanuatu(f):
    red, green, yellow = (210, 16, 52), (0, 148, 64), (253, 206, 18)
    f.hstripes([red, green])
    f.rect(0, 4.6, WIDTH, 7.4, K)
    f.poly([(0, -1.2), (7.8, 6), (0, 13.2)], K)
    f.line(0, 0.2, 6.4, 6, 0.9, yellow)
    f.line(0, 11.8, 6.4, 6, 0.9, yellow)
    f.rect(6, 5.55, WIDTH, 6.45, yellow)
    f.ring(1.8, 6, 1.3, 0.7, yellow)


def wallis_futuna(f):
    f.fill((206, 17, 38))
    f.rect(0, 0, 6, 4.6, W)
    f.vstripes([(0, 35, 149), W, (237, 41, 57)], [1.6, 1.4, 1.6], x0=0.5, x1=5.5, y0=0.5, y1=4.1)
    for pts in [[(9.5, 7), (7.2, 4.7), (8.4, 4.7)], [(9.5, 7), (11.8, 4.7), (10.6, 4.7)],
                [(9.5, 7), (7.2, 9.3), (8.4, 9.3)], [(9.5, 7), (11.8, 9.3), (10.6, 9.3)]]:
        f.poly(pts, W)
    f.line(7.2, 4.7, 11.8, 9.3, 0.9, W)
    f.line(11.8, 4.7, 7.2, 9.3, 0.9, W)


OCEANIA = [
    ("Unknown", unknown),
    ("American Samoa", american_samoa),
    ("Australia", australia),
    ("Cook Islands", cook_islands),
    ("Fiji", fiji),
    ("French Polynesia", french_polynesia),
    ("Guam", guam),
    ("Kiribati", kiribati),
    ("Marshall Islands", marshall_islands),
    ("Micronesia", micronesia),
    ("Nauru", nauru),
    ("New Zealand", new_zealand),
    ("Niue", niue),
    ("Norfolk Island", norfolk),
    ("Northern Mariana Islands", northern_mariana),
    ("Palau", lambda f: (f.fill((0, 153, 255)), f.circle(6, 6, 3.2, (255, 222, 0)))),
    ("Papua New Guinea", png),
    ("Pitcairn Islands", pitcairn),
    ("Samoa", samoa),
    ("Solomon Islands", solomon),
    ("Tonga", tonga),
    ("Tuvalu", tuvalu),
    ("Vanuatu", vanuatu),
    ("Wallis and Futuna", wallis_futuna),
]

# ---------------------------------------------------------------- Africa


def algeria(f):
    f.vstripes([(0, 98, 51), W], [7, 7])
    f.crescent(6.8, 6, 3.4, 8.1, 6, 2.6, (210, 16, 52))
    f.star(8.9, 6, 1.6, (210, 16, 52), turn=180)


def angola(f):
    f.hstripes([(204, 9, 47), K])
    yellow = (255, 203, 0)
    with f.clip(0, 0, WIDTH, 7.6):
        f.ring(7, 6, 2.8, 1.9, yellow)
    f.line(5, 8.2, 9.5, 3.6, 1.0, yellow)
    f.star(8.8, 6.8, 0.8, yellow)


def benin(f):
    f.hstripes([(252, 209, 22), (232, 17, 45)])
    f.rect(0, 0, 5, HEIGHT, (0, 135, 81))


def botswana(f):
    f.fill((117, 170, 219))
    f.rect(0, 4.4, WIDTH, 7.6, W)
    f.rect(0, 5, WIDTH, 7, K)


def burundi(f):
    red, green = (206, 17, 38), (30, 181, 58)
    f.fill(red)
    f.poly([(0, 0), (7, 6), (0, 12)], green)
    f.poly([(14, 0), (7, 6), (14, 12)], green)
    f.line(0, 0, WIDTH, HEIGHT, 1.8, W)
    f.line(0, HEIGHT, WIDTH, 0, 1.8, W)
    f.circle(7, 6, 3.0, W)
    for x, y in [(7, 4.6), (5.7, 6.9), (8.3, 6.9)]:
        f.star(x, y, 0.9, red, points=6, inner=0.55)


def cape_verde(f):
    import math
    f.fill((0, 56, 147))
    f.rect(0, 6, WIDTH, 9, W)
    f.rect(0, 7, WIDTH, 8, (206, 17, 38))
    for k in range(10):
        a = math.radians(36 * k)
        f.circle(5 + 2.9 * math.cos(a), 7.5 + 2.9 * math.sin(a), 0.5, (247, 215, 0))


def car(f):
    f.hstripes([(0, 48, 130), W, (40, 155, 56), (255, 206, 0)])
    f.rect(6, 0, 8, HEIGHT, (210, 16, 52))
    f.star(2.3, 1.5, 1.3, (255, 206, 0))


def comoros(f):
    f.hstripes([(255, 196, 0), W, (206, 17, 38), (58, 117, 196)])
    hoist_triangle(f, (0, 155, 58), 6)
    f.crescent(2.2, 6, 1.9, 2.9, 6, 1.6, W)
    for y in (4.6, 5.5, 6.5, 7.4):
        f.circle(3.4, y, 0.3, W)


def congo_dr(f):
    f.fill((0, 127, 255))
    diagonal_band(f, [((247, 216, 23), 3.6), ((206, 16, 33), 2.4)])
    f.star(3, 2.6, 2.0, (247, 216, 23))


def egypt(f):
    f.hstripes([(206, 17, 38), W, K])
    gold = (192, 147, 0)
    f.pixels(["#.#.#",
              "#####",
              ".###.",
              "..#.."], {"#": gold}, ox=4.5, oy=4)


def eq_guinea(f):
    f.hstripes([(62, 158, 0), W, (227, 32, 24)])
    hoist_triangle(f, (0, 115, 206), 4)
    f.rect(7, 4.7, 9, 7.3, (150, 150, 150))
    f.rect(7.5, 4.3, 8.5, 6.4, (0, 110, 40))


def eritrea(f):
    f.hstripes([(18, 173, 43), (65, 143, 222)])
    f.poly([(0, 0), (14, 6), (0, 12)], (234, 0, 65))
    f.ring(3.6, 6, 2.1, 1.4, (255, 199, 44))
    f.rect(3.2, 4.5, 4.0, 8.0, (255, 199, 44))


def ethiopia(f):
    f.hstripes([(7, 137, 48), (252, 221, 9), (218, 18, 26)])
    f.circle(7, 6, 3.0, (15, 71, 175))
    f.star(7, 6.2, 2.2, (252, 221, 9), inner=0.45)


def gambia(f):
    f.hstripes([(206, 17, 38), W, (12, 28, 140), W, (58, 119, 40)], [4, 0.8, 2.4, 0.8, 4])


def guinea_bissau(f):
    f.hstripes([(252, 209, 22), (0, 158, 73)])
    f.rect(0, 0, 5, HEIGHT, (206, 17, 38))
    f.star(2.5, 6.2, 1.8, K)


def kenya(f):
    red = (187, 0, 0)
    f.hstripes([K, W, red, W, (0, 102, 0)], [3.4, 0.8, 3.6, 0.8, 3.4])
    f.line(4.8, 10.5, 9.2, 1.5, 0.7, W)
    f.line(9.2, 10.5, 4.8, 1.5, 0.7, W)
    f.ellipse(7, 6, 1.7, 4.0, K)
    f.ellipse(7, 6, 0.9, 3.6, red)
    f.rect(6.6, 5.5, 7.4, 6.5, W)


def lesotho(f):
    f.hstripes([(0, 32, 159), W, (0, 155, 72)], [3.5, 5, 3.5])
    f.poly([(7, 3.8), (9.2, 7.2), (4.8, 7.2)], K)
    f.rect(6.6, 3.3, 7.4, 4.3, K)


def liberia(f):
    red = (191, 10, 48)
    colours = [red if k % 2 == 0 else W for k in range(11)]
    f.hstripes(colours, [1] * 10 + [2])
    f.rect(0, 0, 5, 5, (0, 40, 104))
    f.star(2.5, 2.6, 1.9, W)


def libya(f):
    f.hstripes([(231, 0, 19), K, (35, 158, 70)], [3, 6, 3])
    f.crescent(6.4, 6, 1.9, 7.1, 6, 1.5, W)
    f.star(8.3, 6, 0.9, W, turn=180)


def malawi(f):
    f.hstripes([K, (206, 17, 38), (51, 153, 0)])
    f.star(7, 4, 3.0, (206, 17, 38), points=16, inner=0.6)
    f.half_disc(7, 4, 1.7, (206, 17, 38), upper=True)
    f.rect(0, 4, WIDTH, 8, (206, 17, 38))


def mauritania(f):
    green, red, gold = (0, 98, 51), (210, 16, 52), (255, 214, 0)
    f.fill(green)
    f.rect(0, 0, WIDTH, 1.6, red)
    f.rect(0, 10.4, WIDTH, 12, red)
    f.crescent(7, 5.2, 3.0, 7, 3.9, 2.8, gold)
    f.star(7, 4.3, 1.3, gold)


def morocco(f):
    f.fill((193, 39, 45))
    import math
    pts = [(7 + 3.9 * math.cos(math.radians(-90 + 72 * k)),
            6.3 + 3.9 * math.sin(math.radians(-90 + 72 * k))) for k in range(5)]
    for k in range(5):
        a, b = pts[k], pts[(k + 2) % 5]
        f.line(a[0], a[1], b[0], b[1], 0.9, (0, 98, 51))


def mozambique(f):
    f.hstripes([(0, 154, 68), W, K, W, (252, 225, 29)], [3.5, 0.8, 3.4, 0.8, 3.5])
    hoist_triangle(f, (210, 16, 52), 6)
    f.star(2.3, 6.1, 1.7, (252, 225, 29))
    f.rect(1.6, 6, 3.0, 6.8, K)


def namibia(f):
    split_diagonal(f, (0, 53, 128), (0, 153, 0))
    diagonal_band(f, [(W, 4.0), ((210, 16, 52), 2.8)])
    f.star(2.8, 2.7, 1.7, (255, 206, 0), points=12, inner=0.55)


def rwanda(f):
    f.hstripes([(0, 161, 222), (250, 210, 1), (32, 96, 61)], [6, 3, 3])
    f.star(11, 2.6, 1.9, (250, 210, 1), points=12, inner=0.55)
    f.circle(11, 2.6, 0.8, (250, 210, 1))


def sao_tome(f):
    f.hstripes([(18, 173, 43), (255, 206, 0), (18, 173, 43)])
    hoist_triangle(f, (210, 16, 52), 4.5)
    f.star(7.3, 6.1, 1.5, K)
    f.star(11.1, 6.1, 1.5, K)


def seychelles(f):
    o = (0, 12)
    f.poly([o, (0, 0), (4.7, 0)], (0, 63, 135))
    f.poly([o, (4.7, 0), (9.3, 0)], (252, 216, 86))
    f.poly([o, (9.3, 0), (14, 0), (14, 4)], (214, 40, 40))
    f.poly([o, (14, 4), (14, 8)], W)
    f.poly([o, (14, 8), (14, 12)], (0, 122, 61))


def south_africa(f):
    green, white, yellow = (0, 122, 77), W, (255, 184, 28)
    f.hstripes([(224, 60, 49), (0, 35, 149)])
    f.rect(5, 3.9, WIDTH, 8.1, white)
    f.line(-0.5, -0.5, 6.5, 6.0, 4.0, white)
    f.line(-0.5, 12.5, 6.5, 6.0, 4.0, white)
    f.rect(5.5, 4.9, WIDTH, 7.1, green)
    f.line(-0.5, -0.5, 6.3, 6.0, 2.3, green)
    f.line(-0.5, 12.5, 6.3, 6.0, 2.3, green)
    f.poly([(0, 1.6), (5.0, 6), (0, 10.4)], yellow)
    f.poly([(0, 2.8), (3.7, 6), (0, 9.2)], K)


def swaziland(f):
    f.hstripes([(62, 94, 198), (255, 213, 0), (177, 12, 12), (255, 213, 0), (62, 94, 198)],
               [2.5, 0.9, 5.2, 0.9, 2.5])
    f.rect(2.5, 5.7, 11.5, 6.3, (255, 213, 0))
    f.ellipse(7, 6, 3.2, 1.9, W)
    with f.clip(7, 0, WIDTH, HEIGHT):
        f.ellipse(7, 6, 3.2, 1.9, K)
    f.rect(5.3, 5.4, 5.8, 6.6, K)
    f.rect(8.2, 5.4, 8.7, 6.6, W)


def tanzania(f):
    split_diagonal(f, (30, 181, 58), (0, 163, 221))
    diagonal_band(f, [((252, 209, 22), 4.2), (K, 2.8)])


def togo(f):
    green, yellow = (0, 106, 78), (255, 206, 0)
    f.hstripes([green, yellow, green, yellow, green], [3, 2, 2, 2, 3])
    f.rect(0, 0, 6, 7, (210, 16, 52))
    f.star(3, 3.7, 2.0, W)


def tunisia(f):
    red = (231, 0, 19)
    f.fill(red)
    f.circle(7, 6, 3.4, W)
    f.crescent(6.8, 6, 2.6, 7.6, 6, 2.1, red)
    f.star(8.1, 6, 1.2, red)


def uganda(f):
    f.hstripes([K, (252, 220, 4), (217, 0, 0), K, (252, 220, 4), (217, 0, 0)])
    f.circle(7, 6, 2.5, W)
    f.pixels(["#..",
              "##.",
              ".#.",
              ".##"], {"#": (90, 90, 90)}, ox=6, oy=4)
    f.pixel(6, 4, (217, 0, 0))


def zambia(f):
    f.fill((25, 138, 0))
    f.vstripes([(222, 32, 16), K, (239, 125, 0)], [2, 2, 2], x0=8, x1=14, y0=5, y1=12)
    f.pixels(["##.##",
              ".###.",
              "..#.."], {"#": (239, 125, 0)}, ox=8.5, oy=1.5)


def zimbabwe(f):
    f.hstripes([(0, 150, 57), (255, 210, 0), (210, 16, 52), K, (210, 16, 52),
                (255, 210, 0), (0, 150, 57)], [2, 1.5, 1.5, 2, 1.5, 1.5, 2])
    hoist_triangle(f, K, 7)
    f.poly([(0, 0.9), (5.9, 6), (0, 11.1)], W)
    f.star(2.1, 6, 1.5, (210, 16, 52))
    f.rect(1.6, 5.3, 2.6, 6.6, (255, 210, 0))


def centre_star(base, colour, r=2.0, x=7.0, y=6.2):
    return with_extra(base, lambda f: f.star(x, y, r, colour))


AFRICA = [
    ("Unknown", unknown),
    ("Algeria", algeria),
    ("Angola", angola),
    ("Benin", benin),
    ("Botswana", botswana),
    ("Burkina Faso", centre_star(stripes_h((239, 43, 45), (0, 158, 73)), (252, 209, 22), r=2.3)),
    ("Burundi", burundi),
    ("Cameroon", centre_star(stripes_v((0, 122, 94), (206, 17, 38), (252, 209, 22)),
                             (252, 209, 22), r=1.8)),
    ("Cape Verde", cape_verde),
    ("Central African Republic", car),
    ("Chad", stripes_v((0, 38, 100), (254, 203, 0), (198, 12, 48))),
    ("Comoros", comoros),
    ("Congo Republic", lambda f: (split_diagonal(f, (0, 149, 67), (220, 36, 31)),
                                  diagonal_band(f, [((251, 222, 74), 4.0)]))),
    ("Congo Democratic Republic", congo_dr),
    ("Djibouti", lambda f: (f.hstripes([(106, 178, 231), (18, 173, 43)]),
                            hoist_triangle(f, W, 7),
                            f.star(2.5, 6.1, 1.4, (215, 20, 26)))),
    ("Egypt", egypt),
    ("Equatorial Guinea", eq_guinea),
    ("Eritrea", eritrea),
    ("Ethiopia", ethiopia),
    ("Gabon", stripes_h((0, 158, 96), (252, 209, 22), (58, 117, 196))),
    ("Gambia", gambia),
    ("Ghana", centre_star(stripes_h((206, 17, 38), (252, 209, 22), (0, 107, 63)), K, r=2.1)),
    ("Guinea", stripes_v((206, 17, 38), (252, 209, 22), (0, 148, 96))),
    ("Guinea-Bissau", guinea_bissau),
    ("Ivory Coast (Cote Divoire)", stripes_v(ORANGE, W, (0, 158, 96))),
    ("Kenya", kenya),
    ("Lesotho", lesotho),
    ("Liberia", liberia),
    ("Libya", libya),
    ("Madagascar", lambda f: (f.hstripes([(252, 61, 50), (0, 126, 58)]),
                              f.rect(0, 0, 5, HEIGHT, W))),
    ("Malawi", malawi),
    ("Mali", stripes_v((20, 181, 58), (252, 209, 22), (206, 17, 38))),
    ("Mauretania", mauritania),
    ("Mauritius", stripes_h((234, 40, 57), (26, 32, 109), (255, 213, 0), (0, 165, 81))),
    ("Morocco", morocco),
    ("Mozambique", mozambique),
    ("Namibia", namibia),
    ("Niger", lambda f: (f.hstripes([(224, 82, 6), W, (13, 176, 43)]),
                         f.circle(7, 6, 1.5, (224, 82, 6)))),
    ("Nigeria", stripes_v((0, 135, 81), W, (0, 135, 81))),
    ("Rwanda", rwanda),
    ("Saint Helena", lambda f: f.ensign(NAVY, badge((110, 180, 230), lambda f, x, y: (
        f.rect(x - 1.2, y + 0.4, x + 1.2, y + 2, (0, 70, 160)),
        f.rect(x - 0.2, y - 1.6, x + 0.3, y + 0.4, (120, 80, 40)),
        f.rect(x - 1.0, y - 1.0, x + 1.0, y - 0.3, W))))),
    ("Sao Tome and Principe", sao_tome),
    ("Senegal", centre_star(stripes_v((0, 133, 63), (253, 239, 66), (227, 27, 35)),
                            (0, 133, 63), r=1.8)),
    ("Seychelles", seychelles),
    ("Sierra Leone", stripes_h((30, 181, 58), W, (0, 114, 198))),
    ("Somalia", lambda f: (f.fill((65, 137, 221)), f.star(7, 6.3, 3.4, W))),
    ("South Africa", south_africa),
    ("Sudan", lambda f: (f.hstripes([(210, 16, 52), W, K]),
                         hoist_triangle(f, (0, 114, 41), 5))),
    ("Swaziland", swaziland),
    ("Tanzania", tanzania),
    ("Togo", togo),
    ("Tunisia", tunisia),
    ("Uganda", uganda),
    ("Zambia", zambia),
    ("Zimbabwe", zimbabwe),
]

CONTINENTS = [
    ("Euro", EUROPE),
    ("Asia", ASIA),
    ("NAme", NORTH_AMERICA),
    ("SAme", SOUTH_AMERICA),
    ("Ocea", OCEANIA),
    ("Afri", AFRICA),
]
