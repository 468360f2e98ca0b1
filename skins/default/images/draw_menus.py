"""Popup-menu images: the menu frame, the highlight of the active item, the separator,
the submenu arrow and the check mark, in the blue of the window frames."""
from canvas import Canvas, KEY, mix

BORDER = (40, 90, 160)
EDGE = (236, 241, 249)
CLIENT = (255, 255, 255)
INK = (25, 60, 120)


def menu():
    """One 56 x 70 sheet: frame (0,0)-(40,40), active item (0,40)-(40,62),
    separator (0,64)-(40,67), submenu arrow (40,0)-(56,16), check mark (40,16)-(56,32)."""
    c = Canvas(56, 70)
    # Frame: a blue outline, a pale inner edge, white inside.
    c.rect(0, 0, 40, 40, BORDER)
    c.rect(1, 1, 39, 39, EDGE)
    c.rect(3, 3, 37, 37, CLIENT)
    c.rect(1, 38, 39, 39, mix(EDGE, BORDER, 0.25))
    # Active item: a soft vertical gradient with a darker outline and round corners.
    top, bottom, outline = (222, 236, 252), (184, 211, 246), (108, 158, 222)
    for y in range(40, 62):
        c.rect(0, y, 40, y + 1, mix(top, bottom, (y - 40) / 21))
    c.rect(0, 40, 40, 41, outline)
    c.rect(0, 61, 40, 62, outline)
    c.rect(0, 40, 1, 62, outline)
    c.rect(39, 40, 40, 62, outline)
    for x, y in ((0, 40), (39, 40), (0, 61), (39, 61)):
        c.put(x, y, KEY)
    # Separator: a grey-blue line over a white one, the rest see-through.
    c.rect(0, 64, 40, 67, KEY)
    c.rect(0, 65, 40, 66, (200, 210, 226))
    c.rect(0, 66, 40, 67, CLIENT)
    # Submenu arrow: a small right-pointing triangle.
    for i in range(4):
        c.rect(46 + i, 4 + i, 47 + i, 12 - i, INK)
    # Check mark: two strokes, two pixels thick.
    for i, (x, y) in enumerate([(43, 24), (44, 25), (45, 26), (46, 27), (47, 26), (48, 25), (49, 24),
                                (50, 23), (51, 22), (52, 21)]):
        c.rect(x, y, x + 1, y + 2, INK)
    return c


def images():
    return {'menu.bmp': menu()}
