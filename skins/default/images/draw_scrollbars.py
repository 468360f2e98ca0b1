"""Scroll-bar images: flat arrows, a light track and a rounded thumb in the frames' blue.

One 16 x 16 cell per part. Rows: horizontal normal, hot, pressed, disabled, then the
same four for vertical bars. Columns: first arrow, second arrow, track, thumb, and in
the first row a fifth cell for the size-box corner.
"""
from canvas import Canvas, KEY

CELL = 16
TRACK = (236, 240, 247)
TRACK_EDGE = (214, 222, 235)
LOOKS = {  # arrow back, arrow ink, thumb fill, thumb edge
    'normal': (TRACK, (80, 110, 160), (150, 182, 228), (105, 142, 200)),
    'hot': ((214, 228, 248), (40, 95, 175), (100, 150, 222), (60, 110, 190)),
    'pressed': ((150, 182, 228), (255, 255, 255), (40, 95, 175), (25, 60, 120)),
    'disabled': (TRACK, (185, 192, 205), (212, 218, 228), (186, 194, 207)),
}
ORDER = ('normal', 'hot', 'pressed', 'disabled')


def triangle(c, ox, oy, direction, ink):
    """A filled 7-pixel-wide triangle centred in the cell, pointing left/right/up/down."""
    for i in range(4):
        for j in range(-i, i + 1):
            if direction == 'up':
                c.put(ox + 8 + j, oy + 6 + i, ink)
            elif direction == 'down':
                c.put(ox + 8 + j, oy + 10 - i, ink)
            elif direction == 'left':
                c.put(ox + 6 + i, oy + 8 + j, ink)
            else:
                c.put(ox + 10 - i, oy + 8 + j, ink)


def track(c, ox, oy, vertical):
    c.rect(ox, oy, ox + CELL, oy + CELL, TRACK)
    if vertical:
        c.rect(ox, oy, ox + 1, oy + CELL, TRACK_EDGE)
    else:
        c.rect(ox, oy, ox + CELL, oy + 1, TRACK_EDGE)


def thumb(c, ox, oy, vertical, fill, edge):
    """A pill 12 across, 16 along, keyed outside its rounded ends (drawn 2 px in from the track's sides)."""
    w, h = (12, 16) if vertical else (16, 12)
    x0, y0 = (ox + 2, oy) if vertical else (ox, oy + 2)
    c.rect(x0, y0, x0 + w, y0 + h, KEY)
    c.rect(x0 + 1, y0 + 1, x0 + w - 1, y0 + h - 1, fill)
    c.rect(x0 + 2, y0, x0 + w - 2, y0 + 1, edge)
    c.rect(x0 + 2, y0 + h - 1, x0 + w - 2, y0 + h, edge)
    c.rect(x0, y0 + 2, x0 + 1, y0 + h - 2, edge)
    c.rect(x0 + w - 1, y0 + 2, x0 + w, y0 + h - 2, edge)
    for x, y in ((1, 1), (w - 2, 1), (1, h - 2), (w - 2, h - 2)):
        c.put(x0 + x, y0 + y, edge)


def arrow(c, ox, oy, direction, back, ink, vertical):
    track(c, ox, oy, vertical)
    c.rect(ox + 1, oy + 1, ox + CELL - 1, oy + CELL - 1, back)
    triangle(c, ox, oy, direction, ink)


def gripper(c, ox, oy):
    c.rect(ox, oy, ox + CELL, oy + CELL, TRACK)
    for i in range(3):
        for j in range(3 - i):
            x, y = ox + 12 - 4 * j, oy + 12 - 4 * i
            c.rect(x - 1, y - 1, x + 1, y + 1, (120, 140, 175))


def scrollbars():
    c = Canvas(CELL * 5, CELL * 8, TRACK)
    for vertical in (False, True):
        for row, look in enumerate(ORDER):
            back, ink, fill, edge = LOOKS[look]
            oy = (row + (4 if vertical else 0)) * CELL
            first, second = ('up', 'down') if vertical else ('left', 'right')
            arrow(c, 0, oy, first, back, ink, vertical)
            arrow(c, CELL, oy, second, back, ink, vertical)
            track(c, 2 * CELL, oy, vertical)
            track(c, 3 * CELL, oy, vertical)
            thumb(c, 3 * CELL, oy, vertical, fill, edge)
    gripper(c, 4 * CELL, 0)
    return c


def images():
    return {'scrollbar.bmp': scrollbars()}
