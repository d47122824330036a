// The list of behaviours and scenes.
