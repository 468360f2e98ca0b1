"""Frame images: the window frames, their caption buttons and the clock's round face."""
from canvas import Canvas, KEY, mix

# Caption gradients, top row to bottom row. White caption text keeps at least 4.5:1
# against every row of both (see tests/native/default_skin_test.cpp).
ACTIVE = ((52, 110, 190), (30, 75, 150), (22, 55, 110))      # top, bottom, border
INACTIVE = ((100, 112, 130), (84, 96, 114), (96, 104, 118))
CLIENT = (240, 240, 240)


def frame(width, height, caption, colors, fill=CLIENT):
    """A window frame: caption gradient, 4-pixel sides and bottom, a one-pixel outline
    all round and rounded top corners (cut out with the key colour)."""
    top, bottom, border = colors
    c = Canvas(width, height, fill)
    for y in range(caption):
        c.rect(0, y, width, y + 1, mix(top, bottom, y / max(caption - 1, 1)))
    c.rect(0, caption, 4, height, mix(border, fill, 0.55))
    c.rect(width - 4, caption, width, height, mix(border, fill, 0.55))
    c.rect(0, height - 4, width, height, mix(border, fill, 0.55))
    c.rect(0, caption - 1, width, caption, mix(border, (0, 0, 0), 0.2))
    # A light line under the outline at the top gives the caption an edge.
    c.rect(2, 1, width - 2, 2, mix(top, (255, 255, 255), 0.25))
    # Outline and rounded top corners.
    c.rect(0, 0, width, 1, border)
    c.rect(0, 0, 1, height, border)
    c.rect(width - 1, 0, width, height, border)
    c.rect(0, height - 1, width, height, border)
    for x, y in ((0, 0), (1, 0), (2, 0), (0, 1), (0, 2)):
        c.put(x, y, KEY)
        c.put(width - 1 - x, y, KEY)
    c.put(1, 1, border)
    c.put(width - 2, 1, border)
    return c


def glyph(c, ox, oy, kind, color):
    """Close, maximise, minimise and menu glyphs inside an 18 x 18 cell."""
    if kind == 'close':
        for i in range(8):
            for d in (0, 1):
                c.put(ox + 5 + i + d, oy + 5 + i, color)
                c.put(ox + 12 - i + d, oy + 5 + i, color)
    elif kind == 'max':
        c.rect(ox + 5, oy + 5, ox + 13, oy + 7, color)
        c.rect(ox + 5, oy + 5, ox + 6, oy + 13, color)
        c.rect(ox + 12, oy + 5, ox + 13, oy + 13, color)
        c.rect(ox + 5, oy + 12, ox + 13, oy + 13, color)
    elif kind == 'min':
        c.rect(ox + 5, oy + 11, ox + 13, oy + 13, color)
    else:  # the menu: three bars
        for y in (5, 8, 11):
            c.rect(ox + 5, oy + y, ox + 13, oy + y + 2, color)


def buttons(normal_ink, disabled_ink, hover, pressed):
    """Rows close, max, min, menu; columns normal, hovered, pressed, disabled; 18 x 18
    each. Normal and disabled looks are the glyph alone over the caption (the rest is
    the key colour); hovered and pressed ones a rounded square behind it."""
    c = Canvas(72, 72)
    for row, kind in enumerate(('close', 'max', 'min', 'menu')):
        for col in range(4):
            ox, oy = col * 18, row * 18
            ink = normal_ink if col in (0, 1, 2) else disabled_ink
            if col in (1, 2):
                back = hover if col == 1 else pressed
                if kind == 'close':
                    back = (210, 60, 50) if col == 1 else (160, 35, 30)
                c.rect(ox + 1, oy + 1, ox + 17, oy + 17, back)
                for x, y in ((1, 1), (16, 1), (1, 16), (16, 16)):
                    c.put(ox + x, oy + y, KEY)
                ink = (255, 255, 255)
            glyph(c, ox, oy, kind, ink)
    return c


def clock_face(size):
    """A round face for the clock tool: a blue ring, a dark dial with twelve marks (light
    text reads on it), and a transparent outside."""
    c = Canvas(size, size)
    r = size / 2
    for y in range(size):
        for x in range(size):
            d = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5
            if d <= r - 1:
                if d > r - 6:
                    color = (70, 130, 210)
                elif d > r - 8:
                    color = (22, 40, 66)
                else:
                    color = mix((44, 68, 100), (28, 44, 68), d / r)
                c.put(x, y, color)
    import math
    for hour in range(12):
        a = hour * math.pi / 6
        for k in range(3 if hour % 3 else 6):
            px = r + math.sin(a) * (r - 11 - k)
            py = r - math.cos(a) * (r - 11 - k)
            c.rect(int(px) - 1, int(py) - 1, int(px) + 1, int(py) + 1, (200, 215, 235))
    return c


def images():
    return {
        'frame_active.bmp': frame(200, 150, 30, ACTIVE),
        'frame_inactive.bmp': frame(200, 150, 30, INACTIVE),
        'mini_active.bmp': frame(200, 150, 26, ACTIVE),
        'mini_inactive.bmp': frame(200, 150, 26, INACTIVE),
        'buttons.bmp': buttons((255, 255, 255), (120, 150, 195), (80, 140, 215), (20, 55, 115)),
        'buttons_inactive.bmp': buttons((232, 236, 242), (150, 160, 175), (125, 137, 155), (70, 80, 96)),
        'clock.bmp': clock_face(120),
    }
