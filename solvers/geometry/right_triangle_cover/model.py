"""Model of right_triangle_cover."""
